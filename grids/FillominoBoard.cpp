/*
 * Deals, edits, tests and paints a five-by-five Fillomino board. deal() checks all ten catalogue
 * rows before touching any table, then reads the task into Current and the solution into Solution,
 * turns both with one symmetry and copies the turned task into Given. step() and enter() change
 * only cells whose Given is 0, so given numbers stay fixed. isSolved() compares Current with
 * Solution cell by cell. paint() fits the geometry, which stores CellSize, derives FontSize from
 * it and draws every cell in the colour of its number.
 */
#include "grids/FillominoBoard.h"

#include "platform/Canvas.h"

#include <algorithm>

namespace grids {

namespace {

// Grey cell borders; paintCell switches to black for a given's ring and back to this colour
// afterwards.
const QColor OutlineColor(128, 128, 128);

// Reads five rows of digits after `firstLine` into a table; a character that is no digit
// reads as 0.
void readRows(const QStringList &catalogue, int firstLine, FillominoBoard::Table &table) {
    // Catalogue line firstLine + y is board row y, and its character x is column x, so the value
    // lands in table[x][y]. A missing line reads as an empty string, and every cell of that row
    // then reads 0.
    for (int y = 1; y <= FillominoBoard::GridSize; ++y) {
        const QString row = catalogue.value(firstLine + y);
        for (int x = 1; x <= FillominoBoard::GridSize; ++x)
            table[x][y] = std::max(digitAt(row, x), 0);
    }
}

} // namespace

// Only 1..4 have colours of their own; 0 (empty) and any other value fall to white.
QColor FillominoBoard::cellColor(int number) {
    switch (number) {
    case 1:
        return QColor(255, 255, 0);
    case 2:
        return QColor(64, 64, 255);
    case 3:
        return QColor(192, 192, 192);
    case 4:
        return QColor(255, 0, 0);
    default:
        return QColor(255, 255, 255);
    }
}

void FillominoBoard::dealFromCatalogue() {
    // The "#5" section holds the five-by-five tasks, whose keys read "[5-7". LastTask is already
    // updated when deal() below raises.
    const DrawnTask task =
        drawTask(Catalogue, QStringLiteral("#5"), QStringLiteral("[5-"), LastTask);
    deal(Catalogue, task.keyLine, drawSymmetry());
}

void FillominoBoard::deal(const QStringList &catalogue, int keyLine, const Symmetry &symmetry) {
    // All three checks run before any table is cleared: task rows use digits 0..4 and hold at
    // least one free "0", and solution rows use only 1..4. A damaged task therefore leaves the
    // board untouched.
    checkRows(catalogue, keyLine + 1, GridSize, GridSize, QStringLiteral("01234"));
    checkHasOpenCell(catalogue, keyLine + 1, GridSize, QStringLiteral("0"));
    checkRows(catalogue, keyLine + GridSize + 1, GridSize, GridSize, QStringLiteral("1234"));
    // Clearing first keeps every cell outside 1..GridSize at 0.
    Solution = {};
    Current = {};
    readRows(catalogue, keyLine, Current);
    // The solution rows follow the five task rows, so they are read from keyLine + 6 to keyLine +
    // 10.
    readRows(catalogue, keyLine + GridSize, Solution);
    applySymmetry(symmetry, GridSize, Solution, Current);
    // Given is copied only after the symmetry has run, so the givens sit where the turned task
    // shows them.
    Given = Current;
}

bool FillominoBoard::onBoard(const QPoint &cell) {
    return cell.x() >= 1 && cell.x() <= GridSize && cell.y() >= 1 && cell.y() <= GridSize;
}

bool FillominoBoard::isGiven(const QPoint &cell) const {
    return onBoard(cell) && Given[cell.x()][cell.y()] != 0;
}

bool FillominoBoard::step(const QPoint &cell, bool forward) {
    if (!onBoard(cell) || isGiven(cell))
        return false;
    int &number = Current[cell.x()][cell.y()];
    // Wrap-around: forward from 4 gives 5, which becomes 0; backward from 0 gives -1, which
    // becomes 4.
    number = forward ? number + 1 : number - 1;
    if (number > HighestNumber)
        number = 0;
    if (number < 0)
        number = HighestNumber;
    return true;
}

bool FillominoBoard::enter(const QPoint &cell, int number) {
    if (!onBoard(cell) || isGiven(cell) || number < 0 || number > HighestNumber)
        return false;
    int &current = Current[cell.x()][cell.y()];
    // Entering the number a cell already holds rewrites it unchanged and reports false.
    const bool changed = current != number;
    current = number;
    return changed;
}

QString FillominoBoard::cellContent(const QPoint &cell) const {
    if (!onBoard(cell))
        return {};
    const int number = Current[cell.x()][cell.y()];
    if (number == 0)
        return QStringLiteral("leer");
    return isGiven(cell) ? QStringLiteral("%1, vorgegeben").arg(number) : QString::number(number);
}

// Cells whose Current is 0 are rejected first, so a board that was never dealt (Solution all 0)
// does not pass.
bool FillominoBoard::isSolved() const {
    for (int x = 1; x <= GridSize; ++x)
        for (int y = 1; y <= GridSize; ++y)
            if (Current[x][y] == 0 || Current[x][y] != Solution[x][y])
                return false;
    return true;
}

void FillominoBoard::paint(platform::Canvas &canvas) {
    const BoardGeometry geometry = fit(canvas);
    // FontSize follows the CellSize that fit() just stored; for example, cells of 44 pixels give
    // 44 / 2.2 = 20.
    FontSize = roundedFontSize(CellSize);
    canvas.setFontName(QStringLiteral("Verdana"));
    for (int x = 1; x <= GridSize; ++x)
        for (int y = 1; y <= GridSize; ++y)
            paintCell(canvas, geometry, x, y);
    geometry.drawFrame(canvas);
}

void FillominoBoard::paintCell(platform::Canvas &canvas, const BoardGeometry &geometry, int x,
                               int y) const {
    const int number = Current[x][y];
    const QColor fill = cellColor(number);
    canvas.setBrushStyle(platform::BrushStyle::Solid);
    canvas.setBrushColor(fill);
    canvas.setPenColor(OutlineColor);
    canvas.rectangle(geometry.cellRect(x, y));
    // The font size is set before the early return, so empty cells set it as well.
    canvas.setFontSize(FontSize);
    if (number == 0)
        return;
    // A given cell always holds its given number. A free cell has Given 0 and never matches a
    // number above 0, so only given cells get the ring.
    if (number == Given[x][y]) {
        // A given number: white on its colour inside a black ring.
        const int left = geometry.cellLeft(x);
        const int top = geometry.cellTop(y);
        canvas.setPenColor(Qt::black);
        // The ring is inset 6 pixels at the top and left and 5 at the bottom and right of the
        // cell.
        canvas.ellipse(left + 6, top + 6, left + geometry.CellSize - 5,
                       top + geometry.CellSize - 5);
        canvas.setPenColor(OutlineColor);
        canvas.setFontColor(Qt::white);
    } else {
        canvas.setFontColor(Qt::black);
    }
    geometry.drawCentredText(canvas, x, y, QString::number(number));
}

} // namespace grids
