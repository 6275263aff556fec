/*
 * Holds the numbers of a square board in a grid framed by a ring of border cells, and turns one
 * push into a merge pass followed by a shift pass over every line. Both passes reach cells through
 * field, which maps a line index and a position along the line to a grid cell, so the same code
 * serves all four directions; pushLine supplies the starting wall and the step. newAttempt must
 * run before the first push, because it lays the border that stops every scan. slide reports
 * whether anything moved, addNumber places a new number, ending reports won or over, and paint
 * draws the grid with geometry taken from the canvas size.
 */
#include "games/Game2048.h"

#include "platform/Random.h"

#include <QColor>
#include <QPoint>
#include <algorithm>
#include <cmath>

namespace {

// The 40 pixels are shared by both sides, leaving at least 20 on each side of the board.
constexpr int BoardMargin = 40;
constexpr double NewFourChance = 0.1;

// The wall a push moves towards: the field next to it and the step away from it.
struct PushLine {
    int first;
    int away;
    bool alongRows;
};

// first is the cell at the wall and away the step out from it; alongRows means the line runs
// across the columns of one row. Left starts at column 1 stepping +1, Right at column size
// stepping -1; Up and Down do the same along the rows of a column. Down and any value outside the
// enum reach the final return.
PushLine pushLine(SlideDirection direction, int size) {
    switch (direction) {
    case SlideDirection::Left:
        return {1, 1, true};
    case SlideDirection::Right:
        return {size, -1, true};
    case SlideDirection::Up:
        return {1, 1, false};
    case SlideDirection::Down:
        break;
    }
    return {size, -1, false};
}

// Any value not listed, such as 2048 and above, gets the last colour.
QColor colourOf(std::int32_t value) {
    switch (value) {
    case 2:
        return {208, 208, 255};
    case 4:
        return {160, 160, 255};
    case 8:
        return {128, 128, 255};
    case 16:
        return {128, 128, 160};
    case 32:
        return {128, 128, 128};
    case 64:
        return {128, 160, 160};
    case 128:
        return {128, 208, 160};
    case 256:
        return {128, 255, 160};
    case 512:
        return {160, 255, 160};
    case 1024:
        return {192, 255, 160};
    default:
        return {255, 255, 160};
    }
}

} // namespace

// Example: a 440 x 500 box with size 4 gives CellSize min(400 / 4, 460 / 4) = min(100, 115) = 100,
// originX (440 - 400) / 2 = 20 and originY (500 - 400) / 2 = 50.
Board2048Geometry::Board2048Geometry(int width, int height, int size)
    : CellSize(std::min((width - BoardMargin) / size, (height - BoardMargin) / size)),
      originX((width - size * CellSize) / 2), originY((height - size * CellSize) / 2) {}

// The one extra pixel makes each frame's right and bottom line fall on the next cell's left and
// top line.
QRect Board2048Geometry::cellRect(int column, int row) const {
    return {originX + (column - 1) * CellSize, originY + (row - 1) * CellSize, CellSize + 1,
            CellSize + 1};
}

Game2048::Game2048(int size) : GridSize(size) {}

void Game2048::newAttempt() {
    // Filling every cell with the border value and then zeroing only 1..GridSize leaves a ring at
    // indices 0 and GridSize + 1 that stops the scans in mergeLine, shiftLine and ending.
    for (auto &column : Grid)
        column.fill(BorderValue);
    for (int column = 1; column <= GridSize; ++column)
        for (int row = 1; row <= GridSize; ++row)
            Grid[column][row] = 0;
    const int column = platform::random(GridSize) + 1;
    const int row = platform::random(GridSize) + 1;
    Grid[column][row] = 2;
    // randomEmptyField returns only a field still at 0, so the second 2 never lands on the first.
    const QPoint second = randomEmptyField();
    Grid[second.x()][second.y()] = 2;
}

// Returns a reference so the passes read and write through the same call; alongRows selects
// Grid[moving][fixed], cells of one row, otherwise Grid[fixed][moving], cells of one column.
std::int32_t &Game2048::field(int fixed, int moving, bool alongRows) {
    return alongRows ? Grid[moving][fixed] : Grid[fixed][moving];
}

// Walking from the wall outward, each number looks past empty fields to the next occupied cell; an
// equal number there merges into the cell nearer the wall and its own cell empties. The border is
// nonzero, so the scan always stops. A merged cell is not revisited, so 4 4 8 pushed left gives 8
// 0 8, not 16; 2 2 2 0 gives 4 0 2 0, which the shift pass packs into 4 2 0 0.
bool Game2048::mergeLine(int fixed, int first, int away, bool alongRows) {
    bool moved = false;
    for (int i = 0; i < GridSize; ++i) {
        const int x = first + i * away;
        const std::int32_t value = field(fixed, x, alongRows);
        if (value <= 0)
            continue;
        int k = x + away;
        while (field(fixed, k, alongRows) == 0)
            k += away;
        if (field(fixed, k, alongRows) == value) {
            field(fixed, x, alongRows) = 2 * value;
            field(fixed, k, alongRows) = 0;
            moved = true;
        }
    }
    return moved;
}

// Starts at i = 1 because the cell at the wall cannot move. It counts the empty fields toward the
// wall up to the first occupied cell or the border and moves the number onto the farthest of them.
// Cells nearer the wall are already packed when a cell is reached, so one pass suffices: 0 2 0 4
// pushed left becomes 2 4 0 0.
bool Game2048::shiftLine(int fixed, int first, int away, bool alongRows) {
    bool moved = false;
    for (int i = 1; i < GridSize; ++i) {
        const int x = first + i * away;
        if (field(fixed, x, alongRows) <= 0)
            continue;
        int empty = 0;
        while (field(fixed, x - (empty + 1) * away, alongRows) == 0)
            ++empty;
        if (empty > 0) {
            field(fixed, x - empty * away, alongRows) = field(fixed, x, alongRows);
            field(fixed, x, alongRows) = 0;
            moved = true;
        }
    }
    return moved;
}

bool Game2048::slide(SlideDirection direction) {
    const PushLine line = pushLine(direction, GridSize);
    bool moved = false;
    // Putting the pass call before || makes it run for every line even after moved has become
    // true.
    for (int fixed = 1; fixed <= GridSize; ++fixed)
        moved = mergeLine(fixed, line.first, line.away, line.alongRows) || moved;
    // All lines are merged before any is shifted; merging works across gaps, and this pass then
    // closes the gaps that merging and the push leave.
    for (int fixed = 1; fixed <= GridSize; ++fixed)
        moved = shiftLine(fixed, line.first, line.away, line.alongRows) || moved;
    return moved;
}

// Needs at least one empty field, since it keeps drawing random fields until one is empty;
// addNumber checks hasEmptyField first, and newAttempt calls it with only one number on the board.
QPoint Game2048::randomEmptyField() const {
    for (;;) {
        const int column = platform::random(GridSize) + 1;
        const int row = platform::random(GridSize) + 1;
        if (Grid[column][row] <= 0)
            return {column, row};
    }
}

bool Game2048::addNumber() {
    if (!hasEmptyField())
        return false;
    const QPoint place = randomEmptyField();
    // A draw at or below NewFourChance gives a 4, any other draw a 2.
    Grid[place.x()][place.y()] = platform::randomReal() <= NewFourChance ? 4 : 2;
    return true;
}

// Only fields 1..GridSize are added, so the border value never enters the total.
int Game2048::sum() const {
    int total = 0;
    for (int column = 1; column <= GridSize; ++column)
        for (int row = 1; row <= GridSize; ++row)
            total += Grid[column][row];
    return total;
}

bool Game2048::hasEmptyField() const {
    for (int column = 1; column <= GridSize; ++column)
        for (int row = 1; row <= GridSize; ++row)
            if (Grid[column][row] == 0)
                return true;
    return false;
}

// A field holding Goal ends the scan at once, so a win is reported even when no move is left.
// Neighbours beyond the edge are border cells, whose value equals no number, so they never count
// as a possible merge.
Game2048::Ending Game2048::ending() const {
    bool canMove = false;
    for (int column = 1; column <= GridSize; ++column) {
        for (int row = 1; row <= GridSize; ++row) {
            const std::int32_t value = Grid[column][row];
            if (value == Goal)
                return Ending::Won;
            canMove = canMove || value == 0 || value == Grid[column - 1][row] ||
                      value == Grid[column + 1][row] || value == Grid[column][row - 1] ||
                      value == Grid[column][row + 1];
        }
    }
    return canMove ? Ending::None : Ending::Over;
}

void Game2048::paint(platform::Canvas &canvas) const {
    canvas.fill(Qt::white);
    canvas.setFontName(QStringLiteral("Verdana"));
    // The font shrinks with the board: 144 / 4 gives 36 points on a 4 x 4 board, and 144 / 5 =
    // 28.8 rounds to 29.
    canvas.setFontSize(int(std::lround(144.0 / GridSize)));
    canvas.setFontColor(Qt::black);
    canvas.setPenStyle(platform::PenStyle::Solid);
    canvas.setPenColor(Qt::black);
    canvas.setPenWidth(1);
    const Board2048Geometry board = geometry(canvas.width(), canvas.height());
    for (int column = 1; column <= GridSize; ++column)
        for (int row = 1; row <= GridSize; ++row)
            paintField(canvas, board, column, row);
}

void Game2048::paintField(platform::Canvas &canvas, const Board2048Geometry &geometry, int column,
                          int row) const {
    const std::int32_t value = Grid[column][row];
    const QRect cell = geometry.cellRect(column, row);
    // An empty field shows the white ground through its frame.
    canvas.setBrushStyle(value == 0 ? platform::BrushStyle::Clear : platform::BrushStyle::Solid);
    if (value != 0)
        canvas.setBrushColor(colourOf(value));
    canvas.rectangle(cell);
    if (value <= 0)
        return;
    const QString text = QString::number(value);
    // Numbers with fewer than four digits, up to 512, are bold; 1024 and larger are drawn plain.
    canvas.setFontBold(text.size() < 4);
    canvas.setBrushStyle(platform::BrushStyle::Clear);
    // The text is centred on the cell's middle, half a cell in from its corner, by subtracting
    // half its measured width and height.
    const int half = geometry.CellSize / 2;
    canvas.textOut(cell.left() + half - canvas.textWidth(text) / 2,
                   cell.top() + half - canvas.textHeight(text) / 2, text);
}
