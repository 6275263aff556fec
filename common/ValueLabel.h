#pragma once

#include <QString>

class QLabel;

namespace parts {

// A label that shows a bare value (a count, a clock) is read by a screen reader with its meaning
// before the value, "Punktestand: 12", and still follows every text the label is given.
void readWithMeaning(QLabel &label, const QString &meaning);

// What a clock of the time played is heard as.
inline const QString ClockMeaning = QStringLiteral("Spielzeit");

} // namespace parts
