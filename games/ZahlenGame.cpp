/*
 * Holds the game state of the symbol sums: ten tasks, a random assignment of a symbol to each
 * digit, the solved flags and a grid of still offered candidates. newAttempt rereads the tasks and
 * shuffles the assignment; choose tests a click against it and narrows the candidates. The
 * painting and text methods show each digit as its digit picture once it is solved and as its
 * symbol until then. zahlen_geometry keeps the coordinates that painting, the mouse and the
 * cursors share: line k of either box is centred at y = 42·k.
 */
#include "games/ZahlenGame.h"

#include "platform/Conversions.h"
#include "platform/Random.h"
#include "platform/Resources.h"

#include <QStringList>
#include <algorithm>
#include <utility>

namespace {

// Picture ids: digit d is DigitId + d, symbol s is SymbolId + s.
constexpr int DigitId = 14040;
constexpr int SymbolId = 14050;
constexpr int RowPitch = 42;
constexpr int DiscLeft = 80;
constexpr int DiscSize = 40;
constexpr int SymbolLeft = 20;
constexpr int TaskLeft = 32;
constexpr int TaskWidth = 416;
constexpr int ShuffleSwaps = 100;

// A, B, C and the minus flag of the ten tasks, four numbers a task.
const QString TaskNumbers =
    QStringLiteral("52\n6\n46\n1\n55\n8\n47\n1\n23\n9\n14\n1\n37\n9\n46\n0\n"
                   "94\n5\n89\n1\n34\n6\n28\n1\n85\n4\n89\n0\n88\n7\n95\n0\n"
                   "97\n9\n106\n0\n37\n6\n31\n1");

constexpr int ResultLeft = 320;

// Counts the decimal places of 0..999: 7 gives 1, 46 gives 2, 106 gives 3.
int digitCount(int value) {
    return value > 99 ? 3 : value > 9 ? 2 : 1;
}

} // namespace

ZahlenBitmaps ZahlenBitmaps::load() {
    ZahlenBitmaps bitmaps;
    for (int i = 0; i < 10; ++i) {
        bitmaps.Digits[i] = platform::loadBitmap(DigitId + i);
        bitmaps.Symbols[i] = platform::loadBitmap(SymbolId + i);
    }
    return bitmaps;
}

namespace zahlen_geometry {

QPoint symbolCorner(int row) {
    // The 32-pixel symbol starts 16 above the line, so it is centred on y = 42·row, as is the
    // 40-pixel disc starting 20 above it.
    return {SymbolLeft, RowPitch * row - 16};
}

QRect discRect(int row, int d) {
    return {DiscLeft + DiscSize * d, RowPitch * row - 20, DiscSize, DiscSize};
}

std::optional<CandidatePlace> placeAt(int x, int y) {
    // Inverts discRect: row r covers y from 42r − 20 up to 42r + 22. For (165, 100): row floor(120
    // / 42) = 2, digit floor(85 / 40) = 2. floorDiv makes points left of the discs negative, so
    // they are rejected rather than rounded to digit 0.
    const int row = platform::floorDiv(y + 20, RowPitch);
    const int digit = platform::floorDiv(x - DiscLeft, DiscSize);
    if (row < 1 || row > 10 || digit < 0 || digit > 9)
        return std::nullopt;
    return CandidatePlace{row, digit};
}

QRect taskRect(int k) {
    // A band one pitch high, starting one pixel above the disc line of row k.
    return {TaskLeft, RowPitch * k - 21, TaskWidth, RowPitch};
}

} // namespace zahlen_geometry

void ZahlenGame::readTasks() {
    // The list holds four entries a task; task k reads entries 4(k − 1) to 4(k − 1) + 3 as A, B, C
    // and the minus flag.
    const QStringList numbers = TaskNumbers.split('\n');
    MaxResult = 0;
    for (int k = 1; k <= 10; ++k) {
        const int first = 4 * (k - 1);
        Tasks[k] = {numbers[first].toInt(), numbers[first + 1].toInt(), numbers[first + 2].toInt(),
                    static_cast<unsigned char>(numbers[first + 3].toInt())};
        // The largest result sets how far right the result column is aligned in paintTasks.
        MaxResult = std::max(MaxResult, Tasks[k].C);
    }
}

void ZahlenGame::newAttempt() {
    readTasks();
    for (int d = 0; d <= 9; ++d) {
        // SymbolOf[d] is the symbol shown for digit d; it starts as the identity, and since the
        // loop below only swaps, it stays a permutation of 0..9. A swap may draw i == j and then
        // changes nothing.
        SymbolOf[d] = d;
        Solved[d] = false;
    }
    for (int swap = 0; swap < ShuffleSwaps; ++swap) {
        const int i = platform::random(10);
        const int j = platform::random(10);
        std::swap(SymbolOf[i], SymbolOf[j]);
    }
    for (auto &row : Candidates)
        row.fill(true);
}

ZahlenGame::Choice ZahlenGame::choose(const CandidatePlace &place) {
    // Row r shows symbol r − 1, so the choice is right only when the digit's symbol is exactly
    // that one.
    if (SymbolOf[place.digit] != place.row - 1)
        return Choice::Wrong;
    // The test is true where exactly one of row and digit matches: choosing row 3, digit 5 clears
    // the rest of row 3 and digit 5 in every other row, and keeps the chosen disc.
    for (int row = 1; row <= 10; ++row)
        for (int d = 0; d <= 9; ++d)
            if ((row == place.row) != (d == place.digit))
                Candidates[row][d] = false;
    Solved[place.digit] = true;
    return Choice::Right;
}

bool ZahlenGame::allSolved() const {
    return std::all_of(Solved.begin(), Solved.end(), [](bool solved) { return solved; });
}

QString ZahlenGame::symbolName(int s) {
    // In the order of the symbol pictures.
    static const std::array<QString, 10> names = {
        QStringLiteral("Hamburger"), QStringLiteral("Kirschen"), QStringLiteral("Eis"),
        QStringLiteral("Banane"),    QStringLiteral("Hotdog"),   QStringLiteral("Sandwich"),
        QStringLiteral("Käse"),      QStringLiteral("Karotte"),  QStringLiteral("Wein"),
        QStringLiteral("Bier"),
    };
    // s must lie in 0..9.
    return names[std::size_t(s)];
}

QString ZahlenGame::candidateContent(const CandidatePlace &place) const {
    if (!Candidates[place.row][place.digit])
        return QStringLiteral("leer");
    const QString offer =
        QStringLiteral("%1 für %2").arg(place.digit).arg(symbolName(place.row - 1));
    return Solved[place.digit] ? offer + QStringLiteral(", gelöst") : offer;
}

// The places from the left, as the task picture shows them.
QString ZahlenGame::numberText(int value) const {
    QStringList places;
    // One entry per decimal digit: for 46 with 4 solved and 6 not, the text is "4, " followed by
    // the name of SymbolOf[6].
    for (const QChar digit : QString::number(value)) {
        const int d = digit.digitValue();
        places << (Solved[d] ? QString::number(d) : symbolName(SymbolOf[d]));
    }
    return places.join(QStringLiteral(", "));
}

QString ZahlenGame::taskText(int k) const {
    const TaskRec &task = Tasks[k];
    return QStringLiteral("%1 %2 %3 gleich %4")
        .arg(numberText(task.A), task.Minus != 0 ? QStringLiteral("minus") : QStringLiteral("plus"),
             numberText(task.B), numberText(task.C));
}

void ZahlenGame::DrawDigit(platform::Canvas &canvas, const ZahlenBitmaps &bitmaps, int x, int y,
                           int d) const {
    // The 40-pixel disc goes 4 pixels up and left of the 32-pixel symbol's corner, so both share a
    // centre.
    if (Solved[d])
        canvas.draw(x - 4, y - 4, bitmaps.Digits[d]);
    else
        canvas.draw(x, y, bitmaps.Symbols[SymbolOf[d]]);
}

// Hundreds, tens and units from the right, each 40 pixels left of the next; leading zeros are
// not shown.
void ZahlenGame::drawNumber(platform::Canvas &canvas, const ZahlenBitmaps &bitmaps, int value,
                            int unitsX, int y) const {
    // For 106 the units 6 go at unitsX, the tens 0 at unitsX − 40 and the hundreds 1 at unitsX −
    // 80; a zero inside a number is shown.
    DrawDigit(canvas, bitmaps, unitsX, y, value % 10);
    if (value > 9)
        DrawDigit(canvas, bitmaps, unitsX - DiscSize, y, value / 10 % 10);
    if (value > 99)
        DrawDigit(canvas, bitmaps, unitsX - 2 * DiscSize, y, value / 100 % 10);
}

void ZahlenGame::paintTasks(platform::Canvas &canvas, const ZahlenBitmaps &bitmaps) const {
    canvas.fill(Qt::white);
    canvas.setFontName(QStringLiteral("Verdana"));
    canvas.setFontSize(24);
    canvas.setFontBold(true);
    canvas.setFontColor(Qt::black);
    canvas.setBrushStyle(platform::BrushStyle::Clear);
    // The results are right-aligned under the leftmost place the largest result needs.
    const int resultUnitsX = ResultLeft + DiscSize * (digitCount(MaxResult) - 1);
    for (int k = 1; k <= 10; ++k) {
        const TaskRec &task = Tasks[k];
        // The sign text starts 4 pixels above the symbols, on the disc line.
        const int textLine = RowPitch * k - 20;
        const int symbolLine = RowPitch * k - 16;
        canvas.textOut(130, textLine, task.Minus != 0 ? QStringLiteral("-") : QStringLiteral("+"));
        canvas.textOut(270, textLine, QStringLiteral("="));
        // The units of A are at x 80 and those of B at 220, each left of its sign.
        drawNumber(canvas, bitmaps, task.A, 80, symbolLine);
        drawNumber(canvas, bitmaps, task.B, 220, symbolLine);
        drawNumber(canvas, bitmaps, task.C, resultUnitsX, symbolLine);
    }
}

void ZahlenGame::paintCandidates(platform::Canvas &canvas, const ZahlenBitmaps &bitmaps) const {
    canvas.fill(Qt::white);
    for (int k = 1; k <= 10; ++k) {
        const QPoint symbol = zahlen_geometry::symbolCorner(k);
        // Row k always shows symbol k − 1; only which digit belongs to it changes from one attempt
        // to the next.
        canvas.draw(symbol.x(), symbol.y(), bitmaps.Symbols[k - 1]);
        for (int d = 0; d <= 9; ++d)
            if (Candidates[k][d])
                canvas.draw(zahlen_geometry::discRect(k, d).x(),
                            zahlen_geometry::discRect(k, d).y(), bitmaps.Digits[d]);
    }
}
