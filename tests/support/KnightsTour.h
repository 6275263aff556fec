#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

// A complete knight's tour of the "Springer" board in the board's own labels: column letter,
// then the row number, 5 at the top; and the square (column, row from 1 at the top) of a label.
inline const QStringList KnightsTour =
    QStringLiteral("A5 C4 B2 A4 C5 B3 A1 C2 A3 B1 D2 F1 H2 G4 E5 F3 G1 H3 G5 E4 F2 H1 G3 H5 F4 E2 "
                   "C1 A2 B4 D3 E1 G2 H4 F5 D4 B5 C3 D1 E3 D5")
        .split(' ');

inline QPoint square(const QString &label) {
    return {label[0].unicode() - 'A' + 1, 6 - label[1].digitValue()};
}
