#include "tests/harness/RandomText.h"

#include <QStringList>
#include <array>

namespace harness {
namespace {

// Numbers at and beyond the edges of the integer types, in every form the conversions accept.
const QStringList numberEdges = {
    QStringLiteral("0"),           QStringLiteral("-0"),
    QStringLiteral("2147483647"),  QStringLiteral("2147483648"),
    QStringLiteral("-2147483648"), QStringLiteral("-2147483649"),
    QStringLiteral("4294967296"),  QStringLiteral("99999999999999999999999"),
    QStringLiteral("$7FFFFFFF"),   QStringLiteral("$80000000"),
    QStringLiteral("0xFFFFFFFF"),  QStringLiteral("0x"),
    QStringLiteral("$"),           QStringLiteral("-"),
    QStringLiteral("+"),           QStringLiteral("  12  "),
    QStringLiteral("１２３"),      QStringLiteral("1e9"),
    QStringLiteral("٣"),           QStringLiteral("00000000000000000007"),
};

// Code point ranges by script, including ones no font of the program covers.
struct Script {
    char32_t first;
    char32_t last;
};
constexpr std::array<Script, 12> scripts{{
    {U'a', U'z'},
    {U'A', U'Z'},
    {U'0', U'9'},
    {U' ', U'~'},
    {0xC0, 0xFF},       // Latin-1 letters, the umlauts among them
    {0x391, 0x3C9},     // Greek
    {0x410, 0x44F},     // Cyrillic
    {0x5D0, 0x5EA},     // Hebrew, right to left
    {0x300, 0x36F},     // combining marks, also with nothing to combine with
    {0x4E00, 0x4FFF},   // CJK
    {0x1F300, 0x1F64F}, // emoji, outside the basic plane
    {0x0, 0x1F},        // control characters
}};

template <class T> const T &pick(const T *items, std::size_t count, std::mt19937 &rng) {
    return items[std::uniform_int_distribution<std::size_t>(0, count - 1)(rng)];
}

int randomLength(std::mt19937 &rng) {
    const int band = std::uniform_int_distribution<int>(0, 99)(rng);
    if (band < 70)
        return std::uniform_int_distribution<int>(0, 12)(rng);
    if (band < 97)
        return std::uniform_int_distribution<int>(13, 200)(rng);
    return std::uniform_int_distribution<int>(201, 20000)(rng);
}

QString randomScriptText(std::mt19937 &rng) {
    const int length = randomLength(rng);
    QString text;
    text.reserve(length * 2);
    const Script *script = &pick(scripts.data(), scripts.size(), rng);
    for (int i = 0; i < length; ++i) {
        if (std::uniform_int_distribution<int>(0, 9)(rng) == 0)
            script = &pick(scripts.data(), scripts.size(), rng);
        const char32_t code =
            std::uniform_int_distribution<char32_t>(script->first, script->last)(rng);
        text += QString::fromUcs4(&code, 1);
    }
    return text;
}

} // namespace

QString randomText(std::mt19937 &rng) {
    if (std::uniform_int_distribution<int>(0, 3)(rng) == 0)
        return pick(numberEdges.constData(), numberEdges.size(), rng);
    return randomScriptText(rng);
}

} // namespace harness
