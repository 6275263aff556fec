#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <utility>

class QListWidget;
class TTaskForm;

namespace platform {
class Canvas;
}

// What the four grid puzzles ("Sudoku 2D", "Gitter", "Fillomino", "Licht") share, written once:
//   1. the task catalogue and the no-repeat task draw,
//   2. the random symmetry transforms over any set of per-cell tables,
//   3. the board geometry (cell size, origin, cell rectangle, hit test) used by paint and mouse,
//   4. the verdict set at the end of a paint,
//   5. the board base: catalogue copy, deal guard and the cell size of the last paint.
// Per-cell tables are indexed [column][row] with 1-based board cells; any table type whose
// elements are reached as table[x][y] works (plain C arrays or std::array of std::array, of int,
// QString or anything swappable).
namespace grids {

// ---- 1. Catalogue and task draw ----------------------------------------------------------------
//
// A catalogue is the item list of a window's hidden list box, loaded from a text resource in
// assets/data/ and copied into the window's `Catalogue` when the window is created.

// Fills a hidden list box with the lines of a catalogue resource ("sudoku2d" reads
// assets/data/sudoku2d.txt), one item per line.
void fillCatalogueList(QListWidget &listBox, const QString &resourceName);

// The items of a list box as the owned copy a game reads its tasks from.
QStringList catalogueCopy(const QListWidget &listBox);

// Index of the first line at or after `from` that equals `line` exactly ("[1" does not match
// "[13"); -1 when there is none.
int findLine(const QStringList &catalogue, const QString &line, int from = 0);

// The no-repeat draw: k := random(count) + 1, drawn again while k == lastTask; then
// lastTask := k. lastTask starts at a value that is no task number (-1 or 0), so any task may
// come first. A catalogue of a single task always yields 1 (there is nothing else to draw).
int drawTaskNumber(int count, int &lastTask);

// A task drawn from a catalogue: its number and the index of its key line. The task's rows are
// the lines keyLine + 1, keyLine + 2, ...
struct DrawnTask {
    int number = 0;
    int keyLine = -1;
};

// Draws the next task of a catalogue.
// sectionKey: the line that opens the section of this board size ("#6", "#5"); the count is
// on the line after it. Empty for a catalogue whose count stands on line 0 ("Gitter").
// keyPrefix: the key line of task k is keyPrefix + k ("[" gives "[13"; "[5-" gives "[5-7");
// it is searched from the section line down.
// Raises platform::DataError when the section is missing, the count is no number above 0 or the
// drawn task's key line is missing.
DrawnTask drawTask(const QStringList &catalogue, const QString &sectionKey,
                   const QString &keyPrefix, int &lastTask);

// The rows of a task, read before a deal changes anything, so that a damaged task is refused
// rather than dealt (a board of missing rows could count as solved at once).
// Raises platform::DataError unless the lines first .. first + count - 1 exist and each holds
// exactly `length` characters, every one of them in `allowed`.
void checkRows(const QStringList &catalogue, int first, int count, int length,
               const QString &allowed);
// Raises platform::DataError unless one of the lines first .. first + count - 1 holds one of
// `openMarks`: a task without a cell to play would be solved at once.
void checkHasOpenCell(const QStringList &catalogue, int first, int count, const QString &openMarks);

// The value of character x (1-based) of a task or solution row when it is a digit '0'..'9';
// -1 for any other character or when the row is too short.
int digitAt(const QString &row, int x);

// ---- 2. Symmetry transforms --------------------------------------------------------------------
//
// A task is shown in a random orientation. Each transform rearranges every per-cell table of the
// task the same way, so solution, givens and all other task data stay aligned. The transforms
// swap cells in place, which gives the same result as copying into a scratch table first.

// A block of cells, inclusive bounds.
struct CellRange {
    int firstColumn = 1;
    int lastColumn = 1;
    int firstRow = 1;
    int lastRow = 1;

    // Columns and rows 1..size of a square board.
    static CellRange square(int size) { return {1, size, 1, size}; }
};

// Which transforms a game applies, drawn in the fixed order Transpose, MirrorVertical,
// MirrorHorizontal; each one is on when a fresh platform::randomReal() is below 0.5.
struct Symmetry {
    bool transpose = false;
    bool mirrorVertical = false;
    bool mirrorHorizontal = false;
};

// Three draws, one per transform in the fixed order.
Symmetry drawSymmetry();

// Two draws (MirrorVertical, then MirrorHorizontal) for a board that is not square and so is
// never transposed.
Symmetry drawMirrors();

// Transpose: cell [x][y] takes the old value of [y][x], within a square range.
template <typename Table> void transpose(Table &table, const CellRange &range) {
    for (int x = range.firstColumn; x <= range.lastColumn; ++x)
        for (int y = range.firstRow + (x - range.firstColumn) + 1; y <= range.lastRow; ++y)
            std::swap(table[x][y], table[range.firstColumn + (y - range.firstRow)]
                                        [range.firstRow + (x - range.firstColumn)]);
}

// MirrorVertical: within the range, row y takes the old row firstRow + lastRow - y
// (on a 1..n board: row n + 1 - y).
template <typename Table> void mirrorVertical(Table &table, const CellRange &range) {
    for (int x = range.firstColumn; x <= range.lastColumn; ++x)
        for (int top = range.firstRow, bottom = range.lastRow; top < bottom; ++top, --bottom)
            std::swap(table[x][top], table[x][bottom]);
}

// MirrorHorizontal: within the range, column x takes the old column
// firstColumn + lastColumn - x (on a 1..n board: column n + 1 - x).
template <typename Table> void mirrorHorizontal(Table &table, const CellRange &range) {
    for (int left = range.firstColumn, right = range.lastColumn; left < right; ++left, --right)
        for (int y = range.firstRow; y <= range.lastRow; ++y)
            std::swap(table[left][y], table[right][y]);
}

// Applies the drawn transforms, in the fixed order, to every table of a square board 1..size.
template <typename... Tables>
void applySymmetry(const Symmetry &symmetry, int size, Tables &...tables) {
    const CellRange board = CellRange::square(size);
    if (symmetry.transpose)
        (transpose(tables, board), ...);
    if (symmetry.mirrorVertical)
        (mirrorVertical(tables, board), ...);
    if (symmetry.mirrorHorizontal)
        (mirrorHorizontal(tables, board), ...);
}

// ---- 3. Board geometry -------------------------------------------------------------------------

// How a board sits in its paint box.
struct BoardLayout {
    int columns = 1;
    int rows = 1;      // playing rows: outlined, framed and hit
    int extraRows = 0; // rows below the board that take space but are no cells (a sum line)
    int yShift = 0;    // added to the centred y0 (the puzzles that sit 5 pixels higher use -5)
};

// The geometry of one paint, used by the same paint's drawing and by the mouse afterwards, so a
// click lands in the cell that was drawn under it.
struct BoardGeometry {
    BoardLayout layout;
    int CellSize = 0;
    int x0 = 0;
    int y0 = 0;

    // CellSize := min((H - 60) div (rows + extraRows), (W - 60) div columns), then placed.
    static BoardGeometry fit(const BoardLayout &layout, int width, int height);
    // The board centred in a W x H box with a given cell size:
    // x0 := (W - columns * CellSize) div 2, y0 := (H - (rows + extraRows) * CellSize) div 2 +
    // yShift.
    static BoardGeometry place(const BoardLayout &layout, int width, int height, int cellSize);

    // Pixel position of the top-left corner of cell [x][y] (1-based; also for rows below the
    // board such as a sum line).
    int cellLeft(int x) const { return x0 + (x - 1) * CellSize; }
    int cellTop(int y) const { return y0 + (y - 1) * CellSize; }

    // The outline rectangle of cell [x][y]: from (cellLeft, cellTop) to
    // (cellLeft + CellSize + 1, cellTop + CellSize + 1), right and bottom exclusive, so neighbours
    // share their border line. Pass it to Canvas::rectangle.
    QRect cellRect(int x, int y) const;

    // The pixel at the middle of cell [x][y]: where a test clicks.
    QPoint cellCentre(int x, int y) const;

    // Top-left corner for a text of the given extent centred in cell [x][y]:
    // cellLeft + CellSize div 2 - width div 2, cellTop + CellSize div 2 - height div 2.
    QPoint centredText(int x, int y, int textWidth, int textHeight) const;

    // The cell under a pixel: column := floor((X - x0) / CellSize) + 1, row likewise, rounding
    // down also left of and above the board. The result may lie outside the board; see
    // contains(). With no cell size yet (0) every point maps to (0, 0).
    QPoint cellAt(int x, int y) const;
    bool contains(const QPoint &cell) const;

    // The navy frame around the playing rows: a 3-pixel RGB(0,0,128) pen, no fill, from
    // (x0 - 1, y0 - 1) to (x0 + columns * CellSize + 2, y0 + rows * CellSize + 2); the pen is
    // left at width 1 and the brush clear.
    void drawFrame(platform::Canvas &canvas) const;

    // Draws a text centred in cell [x][y] with the canvas's current font and background mode.
    void drawCentredText(platform::Canvas &canvas, int x, int y, const QString &text) const;
};

// ---- 4. Verdict at the end of a paint ----------------------------------------------------------

// Called at the end of a paint whose solved test holds: the first call sets ResultMessage and the
// modal result mrOk (which ends the modal loop); once a verdict is set, later calls change
// nothing. Returns true when this call set the verdict.
bool reportSolved(TTaskForm &form, const QString &message);

// ---- 5. What every board keeps besides its per-cell tables -------------------------------------

class GridBoard {
public:
    virtual ~GridBoard() = default;

    QStringList Catalogue; // the owned copy of the task catalogue
    int CellSize = 0;      // of the last paint; the mouse is measured against it
    int FontSize = 0;      // of the last paint
    bool Busy = false;     // while a deal is under way

    // Deals a new game from Catalogue. Returns false, doing nothing, while a deal is already
    // under way. Raises platform::DataError for a damaged task and leaves the board as it was;
    // Busy is cleared either way.
    bool newGame();

    // The last paint's cell size placed in a box of the given size.
    BoardGeometry geometryFor(int width, int height) const;
    const BoardLayout &boardLayout() const { return layout_; }

protected:
    GridBoard(const BoardLayout &layout, QStringList catalogue)
        : Catalogue(std::move(catalogue)), layout_(layout) {}

    // Fits the board into a canvas and remembers CellSize.
    BoardGeometry fit(const platform::Canvas &canvas);
    // Point size of digits that take CellSize / 2.2, rounded.
    static int roundedFontSize(int cellSize);

private:
    // Reads the next task from Catalogue; checks it before changing anything.
    virtual void dealFromCatalogue() = 0;

    BoardLayout layout_;
};

} // namespace grids
