#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// The runtime's string-to-integer with a default: leading blanks, one sign, leading zeros and
// hexadecimal with "$" or "0x" are accepted; anything else (a trailing blank, a letter, an
// overflow of 32 bits) gives the default.
int strToIntDef(const QString &text, int fallback);

// Text as 8-bit characters: Latin-1, '?' for what Latin-1 cannot hold.
QByteArray toAnsi(const QString &text);

// Upper-cases the ASCII letters a..z only.
QString upperCaseAscii(const QString &text);

// Division rounding toward minus infinity (divisor > 0), so a point left of or above a board
// maps to a cell before the first rather than to the first.
constexpr int floorDiv(int value, int divisor) {
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

} // namespace platform
