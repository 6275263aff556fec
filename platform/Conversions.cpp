/*
 * Parses integers the way the header describes, returning a fallback instead of failing, and
 * converts text to 8-bit bytes and to ASCII-only upper case.
 */
#include "platform/Conversions.h"

#include <limits>

namespace platform {
namespace {

// The value of a digit in base 10 or 16, or -1 when the character is no digit of that base: 'a'
// gives 10 in base 16 but -1 in base 10.
int digitValue(QChar c, int base) {
    const char16_t u = c.unicode();
    int value = -1;
    if (u >= '0' && u <= '9')
        value = u - '0';
    else if (u >= 'a' && u <= 'f')
        value = u - 'a' + 10;
    else if (u >= 'A' && u <= 'F')
        value = u - 'A' + 10;
    return value < base ? value : -1;
}

} // namespace

int strToIntDef(const QString &text, int fallback) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' &&
               (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // Nothing left after the blanks, sign or prefix, as in "-" or "$", gives the fallback.
    if (i == text.size())
        return fallback;
    // Hexadecimal may fill all 32 bits; decimal must fit the signed range.
    const qint64 limit =
        base == 16 ? 0xFFFFFFFFLL : qint64(std::numeric_limits<int>::max()) + negative;
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const int digit = digitValue(text[i], base);
        if (digit < 0)
            return fallback;
        value = value * base + digit;
        if (value > limit)
            return fallback;
    }
    // The value passes through 32 unsigned bits, so "$FFFFFFFF" gives -1 and "-2147483648" (value
    // 2147483648, one above the positive limit) gives the smallest int.
    return static_cast<int>(static_cast<quint32>(negative ? -value : value));
}

QByteArray toAnsi(const QString &text) {
    return text.toLatin1();
}

QString upperCaseAscii(const QString &text) {
    QString result = text;
    for (QChar &c : result)
        if (c >= 'a' && c <= 'z')
            c = QChar(c.unicode() - 'a' + 'A');
    return result;
}

} // namespace platform
