#pragma once

#include "platform/Resources.h"

#include <QString>
#include <QStringList>
#include <functional>

// Helpers for the tests that feed damaged task catalogues to the grid boards.

// The reason a deal was refused for, without the opening every data error shares; "dealt" when
// the deal went through.
inline QString refusalOf(const std::function<void()> &deal) {
    const QString opening = QStringLiteral("Die eingebauten Daten sind beschädigt: ");
    try {
        deal();
    } catch (const platform::DataError &refused) {
        const QString text = QString::fromUtf8(refused.what());
        return text.startsWith(opening) ? text.mid(opening.size()) : text;
    }
    return QStringLiteral("dealt");
}

// A catalogue with one line replaced by a text, or cut before that line when the text is null.
inline QStringList damaged(QStringList catalogue, int line, const QString &text) {
    if (text.isNull())
        return catalogue.mid(0, line);
    catalogue[line] = text;
    return catalogue;
}
