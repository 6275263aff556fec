/*
 * Deals, holds and paints one diagonal Sudoku of side GridSize. A deal finds a task in the
 * catalogue by its key line and checks the solution rows and task rows. It then reads the solution
 * digits and the free-or-given pattern, relabels the digits through a random permutation, and
 * applies one drawn symmetry to Solution, Given and CellText together before clearing the entries.
 * After that, select and confirm change only free cells. candidates, cellContent, paint and solved
 * all read the same four tables.
 */
#include "grids/Sudoku2DBoard.h"

#include "platform/Canvas.h"
#include "platform/Random.h"

#include <QColor>
#include <algorithm>
#include <utility>

namespace grids {
namespace {

const QColor navy(0, 0, 128);
const QColor grey(128, 128, 128);
const QString givenText = QStringLiteral("-");
const QString freeText = QStringLiteral("0"); // marks a free cell in a task row

constexpr int CandidateFontSize = 9;
constexpr int CandidateInset = 5;
constexpr int CandidateSpacing = 16;
constexpr int RelabelSwaps = 100;

} // namespace

// Digits is built once, "123456" for GridSize 6. It serves as the allowed characters when rows are
// checked and as the starting text of every free cell.
Sudoku2DBoard::Sudoku2DBoard(QStringList catalogue) : GridBoard(layout(), std::move(catalogue)) {
    for (int d = 1; d <= GridSize; ++d)
        Digits += QString::number(d);
}

// Solution and Given are cleared before reading, so cells outside 1..GridSize stay zero.
// Relabelling and the symmetry need the read tables, and Entry is cleared last so no value from
// the last game survives.
void Sudoku2DBoard::dealFromCatalogue() {
    const DrawnTask task =
        drawTask(Catalogue, QStringLiteral("#") + QString::number(GridSize), "[", LastTask);
    checkTask(task.keyLine);
    Solution = {};
    Given = {};
    readTask(task.keyLine);
    permuteDigits();
    applySymmetry(drawSymmetry(), GridSize, Solution, Given, CellText);
    Entry = {};
}

void Sudoku2DBoard::checkTask(int keyLine) const {
    const int taskRows = keyLine + GridSize + 1;
    checkRows(Catalogue, keyLine + 1, GridSize, GridSize, Digits);
    checkRows(Catalogue, taskRows, GridSize, GridSize, freeText + Digits);
    checkHasOpenCell(Catalogue, taskRows, GridSize, freeText);
}

// Catalogue.value gives an empty string past the list's end. In a task row only the free mark
// makes a cell free, and any other character makes it given. CellText is reset so notes from the
// last game vanish.
void Sudoku2DBoard::readTask(int keyLine) {
    for (int y = 1; y <= GridSize; ++y)
        for (int x = 1; x <= GridSize; ++x)
            Solution[x][y] = digitAt(Catalogue.value(keyLine + y), x);
    CellText = {};
    for (int y = 1; y <= GridSize; ++y) {
        const QString row = Catalogue.value(keyLine + GridSize + y);
        for (int x = 1; x <= GridSize; ++x) {
            const bool free = row.mid(x - 1, 1) == freeText;
            Given[x][y] = free ? 0 : 1;
            CellText[x][y] = free ? Digits : givenText;
        }
    }
}

// Every sequence of swaps leaves perm a permutation, so the relabelled solution still holds each
// digit once per row, column and diagonal. A swap with a == b changes nothing, and values outside
// 1..GridSize are left as they are.
void Sudoku2DBoard::permuteDigits() {
    std::array<int, GridSize + 1> perm{};
    for (int d = 1; d <= GridSize; ++d)
        perm[d] = d;
    for (int i = 0; i < RelabelSwaps; ++i) {
        const int a = platform::random(GridSize) + 1;
        const int b = platform::random(GridSize) + 1;
        std::swap(perm[a], perm[b]);
    }
    for (int x = 1; x <= GridSize; ++x)
        for (int y = 1; y <= GridSize; ++y)
            if (Solution[x][y] >= 1 && Solution[x][y] <= GridSize)
                Solution[x][y] = perm[Solution[x][y]];
}

// The bounds are tested first, so a click outside the board never indexes Given.
bool Sudoku2DBoard::isFreeCell(int x, int y) const {
    return x >= 1 && x <= GridSize && y >= 1 && y <= GridSize && Given[x][y] == 0;
}

// The selection moves even to a given or outside cell, and a later confirm on it then does
// nothing.
bool Sudoku2DBoard::select(const QPoint &cell) {
    SelCol = cell.x();
    SelRow = cell.y();
    return isFreeCell(SelCol, SelRow);
}

// "5" sets the text and value 5. A single non-digit character gets value 0 because std::max lifts
// a negative digitAt to 0. "15" is kept as a note with value 0.
bool Sudoku2DBoard::confirm(const QString &text) {
    if (text.isEmpty() || !isFreeCell(SelCol, SelRow))
        return false;
    const QString kept = text.left(MaxTextLength);
    CellText[SelCol][SelRow] = kept;
    Entry[SelCol][SelRow] = kept.size() == 1 ? std::max(digitAt(kept, 1), 0) : 0;
    return true;
}

// Given cells count by their solution digit and free cells by their entered value. A free cell
// with value 0 never matches a digit from 1 upward.
bool Sudoku2DBoard::cellHolds(int x, int y, int digit) const {
    return (Given[x][y] == 1 && Solution[x][y] == digit) || Entry[x][y] == digit;
}

// One loop covers the row and the column. It covers the main diagonal only when x == y, and the
// anti-diagonal only when x + y == GridSize + 1; for example (2,5) lies on the anti-diagonal cells
// (i, 7 − i).
bool Sudoku2DBoard::excluded(int x, int y, int digit) const {
    for (int i = 1; i <= GridSize; ++i) {
        if (cellHolds(x, i, digit) || cellHolds(i, y, digit))
            return true;
        if (x == y && cellHolds(i, i, digit))
            return true;
        if (x + y == GridSize + 1 && cellHolds(i, GridSize + 1 - i, digit))
            return true;
    }
    return false;
}

// Only free cells without a value reach the loop, so the cell itself never excludes a digit.
QString Sudoku2DBoard::candidates(int x, int y) const {
    QString result;
    if (!isFreeCell(x, y) || Entry[x][y] != 0)
        return result;
    for (int d = 1; d <= GridSize; ++d)
        if (!excluded(x, y, d))
            result += QString::number(d);
    return result;
}

// A free cell fails when it is empty or holds the wrong digit. An undealt board has every cell
// free and empty, so it is not solved.
bool Sudoku2DBoard::solved() const {
    for (int x = 1; x <= GridSize; ++x)
        for (int y = 1; y <= GridSize; ++y)
            if (Given[x][y] == 0 && (Entry[x][y] == 0 || Entry[x][y] != Solution[x][y]))
                return false;
    return true;
}

// The split on an empty separator yields single characters, and SkipEmptyParts drops the empty
// ends, so "146" becomes "1 4 6".
QString Sudoku2DBoard::cellContent(const QPoint &cell, bool withCandidates) const {
    const int x = cell.x();
    const int y = cell.y();
    if (x < 1 || x > GridSize || y < 1 || y > GridSize)
        return {};
    if (Given[x][y] == 1)
        return QStringLiteral("%1, vorgegeben").arg(Solution[x][y]);
    QString content = shownText(x, y);
    if (content.isEmpty())
        content = QStringLiteral("leer");
    const QString possible = withCandidates ? candidates(x, y) : QString();
    if (!possible.isEmpty())
        content += QStringLiteral(", möglich: ") +
                   possible.split(QString(), Qt::SkipEmptyParts).join(QLatin1Char(' '));
    return content;
}

// A note of several characters shows nothing, and so does the starting text Digits. A given cell
// shows its solution digit, not its "-".
QString Sudoku2DBoard::shownText(int x, int y) const {
    if (Given[x][y] == 1)
        return QString::number(Solution[x][y]);
    return CellText[x][y].size() == 1 ? CellText[x][y] : QString();
}

// The font size is half the cell size, so cells of 40 give size 20.
void Sudoku2DBoard::paint(platform::Canvas &canvas, bool showCandidates) {
    const BoardGeometry geometry = fit(canvas);
    FontSize = CellSize / 2;
    canvas.fill(Qt::white);
    canvas.setFontName(QStringLiteral("Verdana"));

    // side spans the grid plus its closing line. The diagonals are drawn first and the cells get
    // no fill, so the diagonals stay visible, and the frame is drawn last on top.
    const int side = GridSize * CellSize + 1;
    canvas.setPenColor(grey);
    canvas.setPenWidth(1);
    canvas.moveTo(geometry.x0, geometry.y0);
    canvas.lineTo(geometry.x0 + side, geometry.y0 + side);
    canvas.moveTo(geometry.x0 + side, geometry.y0);
    canvas.lineTo(geometry.x0, geometry.y0 + side);

    paintCells(canvas, geometry);
    if (showCandidates)
        paintCandidates(canvas, geometry);
    geometry.drawFrame(canvas);
}

// Given digits are drawn in navy and the player's texts in black.
void Sudoku2DBoard::paintCells(platform::Canvas &canvas, const BoardGeometry &geometry) const {
    // No fill: the diagonals show through the cells.
    canvas.setBrushStyle(platform::BrushStyle::Clear);
    canvas.setPenColor(grey);
    canvas.setFontSize(FontSize);
    for (int x = 1; x <= GridSize; ++x)
        for (int y = 1; y <= GridSize; ++y) {
            canvas.setFontColor(Given[x][y] == 1 ? navy : QColor(Qt::black));
            canvas.rectangle(geometry.cellRect(x, y));
            const QString text = shownText(x, y);
            if (!text.isEmpty())
                geometry.drawCentredText(canvas, x, y, text);
        }
}

// The candidates are drawn in a three-wide grid inside each cell.
void Sudoku2DBoard::paintCandidates(platform::Canvas &canvas, const BoardGeometry &geometry) const {
    // The text colour stays that of the last cell painted, the bottom-right one.
    canvas.setFontSize(CandidateFontSize);
    canvas.setBrushStyle(platform::BrushStyle::Clear);
    for (int x = 1; x <= GridSize; ++x)
        for (int y = 1; y <= GridSize; ++y)
            for (const QChar c : candidates(x, y)) {
                // candidates returns only the characters '1'..GridSize, so d lies in 1..6. Digit
                // 5, for example, goes to column (4 % 3) = 1 and row (4 / 3) = 1, which is 21 px
                // right and 21 px down from the cell's corner.
                const int d = c.unicode() - '0';
                canvas.textOut(
                    geometry.cellLeft(x) + CandidateInset + ((d - 1) % 3) * CandidateSpacing,
                    geometry.cellTop(y) + CandidateInset + ((d - 1) / 3) * CandidateSpacing,
                    QString(c));
            }
}

} // namespace grids
