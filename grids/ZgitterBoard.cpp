/*
 * Holds the rules and the drawing of the number grid: it deals a task from the catalogue text,
 * answers clicks and typed digits, describes cells, and draws the board with its column sums. A
 * deal checks the task lines, reads the task and solution rows, works out the column sums from the
 * solution, and mirrors everything at random. Only then is Given recorded, so Given matches the
 * mirrored board. Step and enter change only free cells, the ones whose Given value is negative,
 * and solved and paint both read the same Current table.
 */
#include "grids/ZgitterBoard.h"

#include "platform/Canvas.h"

#include <QColor>

namespace grids {
namespace {

const QColor navy(0, 0, 128);
const QColor grey(128, 128, 128);
const QColor sumBlue(0, 0, 255);
const QString digits = QStringLiteral("0123456789");
const QString freeMark = QStringLiteral("."); // a free cell in a task row

constexpr int SumFontReduction = 10;
constexpr int SumLift = 4;

} // namespace

void ZgitterBoard::dealFromCatalogue() {
    // The task rows follow the key line, and the solution rows follow them, Rows lines each.
    const DrawnTask task = drawTask(Catalogue, QString(), "[", LastTask);
    // The lines are checked before any table is cleared.
    checkTask(task.keyLine);
    Current = {};
    Solution = {};
    Given = {};
    readTask(task.keyLine);
    addColumnSums();
    mirror();
    // Copied after mirroring, so each given digit and each sum sits where the mirrored Current
    // holds it.
    Given = Current;
}

void ZgitterBoard::checkTask(int keyLine) const {
    // Task rows may hold digits and the free mark and need at least one free cell; solution rows
    // must hold digits only.
    checkRows(Catalogue, keyLine + 1, Rows, Columns, digits + freeMark);
    checkHasOpenCell(Catalogue, keyLine + 1, Rows, freeMark);
    checkRows(Catalogue, keyLine + Rows + 1, Rows, Columns, digits);
}

void ZgitterBoard::readTask(int keyLine) {
    for (int y = 1; y <= Rows; ++y) {
        const QString taskRow = Catalogue.value(keyLine + y);
        const QString solutionRow = Catalogue.value(keyLine + Rows + y);
        for (int x = 1; x <= Columns; ++x) {
            Current[x][y] = digitAt(taskRow, x);
            Solution[x][y] = digitAt(solutionRow, x);
        }
    }
}

void ZgitterBoard::addColumnSums() {
    for (int x = 1; x <= Columns; ++x) {
        // The sums come from the solution, not the task. For example, a column solved as 3, 7, 1,
        // 9, 4 gets 24 in row 0; five nines give the maximum of 45.
        Current[x][0] = 0;
        for (int y = 1; y <= Rows; ++y)
            Current[x][0] += Solution[x][y];
    }
}

void ZgitterBoard::mirror() {
    // Not square, so never transposed. Rows are mirrored without the sum row; columns are
    // mirrored with it, so each sum stays under its column.
    const Symmetry symmetry = drawMirrors();
    // Rows 1..Rows without the sum row here, and rows 0..Rows with it on the next line.
    const CellRange boardRows{1, Columns, 1, Rows};
    const CellRange columnsWithSums{1, Columns, 0, Rows};
    if (symmetry.mirrorVertical) {
        mirrorVertical(Solution, boardRows);
        mirrorVertical(Current, boardRows);
    }
    if (symmetry.mirrorHorizontal) {
        mirrorHorizontal(Solution, columnsWithSums);
        mirrorHorizontal(Current, columnsWithSums);
    }
}

bool ZgitterBoard::isFreeCell(int x, int y) const {
    return x >= 1 && x <= Columns && y >= 1 && y <= Rows && Given[x][y] < 0;
}

bool ZgitterBoard::step(const QPoint &cell, bool forward) {
    if (!isFreeCell(cell.x(), cell.y()))
        return false;
    int &value = Current[cell.x()][cell.y()];
    if (forward)
        value = value == 9 ? Empty : value + 1;
    else
        value = value == Empty ? 9 : value - 1;
    return true;
}

bool ZgitterBoard::enter(const QPoint &cell, int digit) {
    // Empty (-1) is accepted so that clearing keys can empty a cell. Any value outside -1..9, and
    // any cell that is not free, is refused.
    if (!isFreeCell(cell.x(), cell.y()) || digit < Empty || digit > 9)
        return false;
    int &value = Current[cell.x()][cell.y()];
    // Writing the same digit again reports no change, so the caller skips the repaint.
    const bool changed = value != digit;
    value = digit;
    return changed;
}

QString ZgitterBoard::cellContent(const QPoint &cell) const {
    const int x = cell.x();
    const int y = cell.y();
    if (x < 1 || x > Columns || y < 1 || y > Rows)
        return {};
    // A given cell never reads "leer", because givens hold 0..9.
    if (Current[x][y] == Empty)
        return QStringLiteral("leer");
    return isFreeCell(x, y) ? QString::number(Current[x][y])
                            : QStringLiteral("%1, vorgegeben").arg(Current[x][y]);
}

QString ZgitterBoard::columnSum(int x) const {
    // Only columns 1..10 have a sum; any other column gives an empty string.
    return x >= 1 && x <= Columns ? QStringLiteral("Spaltensumme %1").arg(Current[x][0])
                                  : QString();
}

bool ZgitterBoard::solved() const {
    // Row 0 is left out: in Current it holds the sums, while in Solution it holds nothing, so it
    // would never match.
    for (int x = 1; x <= Columns; ++x)
        for (int y = 1; y <= Rows; ++y)
            if (Current[x][y] != Solution[x][y])
                return false;
    return true;
}

void ZgitterBoard::paint(platform::Canvas &canvas) {
    const BoardGeometry geometry = fit(canvas);
    // The font size follows CellSize, so it is taken only after fit has sized the cells for this
    // canvas.
    FontSize = roundedFontSize(CellSize);
    canvas.fill(Qt::white);
    canvas.setFontName(QStringLiteral("Verdana"));
    canvas.setFontBold(false);
    paintCells(canvas, geometry);
    paintSums(canvas, geometry);
    geometry.drawFrame(canvas);
}

void ZgitterBoard::paintCells(platform::Canvas &canvas, const BoardGeometry &geometry) const {
    canvas.setBrushStyle(platform::BrushStyle::Solid);
    canvas.setBrushColor(Qt::white);
    canvas.setPenColor(grey);
    canvas.setPenWidth(1);
    canvas.setFontSize(FontSize);
    for (int x = 1; x <= Columns; ++x)
        for (int y = 1; y <= Rows; ++y) {
            canvas.rectangle(geometry.cellRect(x, y));
            if (Current[x][y] < 0)
                continue;
            // A digit equal to Given is drawn navy as given. A free cell's Given is -1, so any
            // digit the player placed there is drawn black.
            canvas.setFontColor(Current[x][y] == Given[x][y] ? navy : QColor(Qt::black));
            geometry.drawCentredText(canvas, x, y, QString::number(Current[x][y]));
        }
}

void ZgitterBoard::paintSums(platform::Canvas &canvas, const BoardGeometry &geometry) const {
    // The sums use the cell font size minus 10, in bold blue. They sit in row Rows + 1, just below
    // the board, and are raised 4 pixels.
    canvas.setFontSize(FontSize - SumFontReduction);
    canvas.setFontBold(true);
    canvas.setFontColor(sumBlue);
    canvas.setBrushStyle(platform::BrushStyle::Clear);
    for (int x = 1; x <= Columns; ++x) {
        const QString sum = QString::number(Current[x][0]);
        const QPoint at =
            geometry.centredText(x, Rows + 1, canvas.textWidth(sum), canvas.textHeight(sum));
        canvas.textOut(at.x(), at.y() - SumLift, sum);
    }
}

} // namespace grids
