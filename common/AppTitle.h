#pragma once

#include <QString>

// The application title: the calendar's caption and the first part of every puzzle caption.
inline QString applicationTitle() {
    return QStringLiteral("Tarvo-Zerarevuvaviziz 2016");
}
