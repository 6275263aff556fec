/*
 * Holds the gift store as a character grid and applies its rules: a held gift slides along its row
 * over empty cells only, a gift that is let go or left unsupported falls, and a gift that lands or
 * falls next to an equal one vanishes with its unbroken run along that row and column. Each
 * visible change goes to the caller's animator as a step, and every rule method returns false as
 * soon as the animator does. press records the held cell in SelCol and SelRow, drag and release
 * work from it, and release clears it before the last general fall.
 */
#include "movers/VexedGame.h"

#include "platform/Conversions.h"
#include "platform/Resources.h"

#include <cstring>

namespace {

struct GiftLook {
    char code;
    QColor fill;
    const char *label;
    QColor labelColour;
};

const GiftLook GiftLooks[] = {
    {'a', QColor(0, 0, 255), "Anja", Qt::white},
    {'b', QColor(255, 0, 0), "Eva", Qt::white},
    {'c', QColor(255, 0, 255), "Melanie", Qt::white},
    {'d', QColor(255, 255, 0), "Susi", Qt::black},
    {'e', QColor(0, 128, 0), "Sophia", Qt::white},
    {'f', QColor(0, 255, 0), "Zuruvuz", Qt::black},
    {'g', QColor(128, 0, 128), "Maria", Qt::white},
    {'h', QColor(0, 160, 255), "Iren", Qt::black},
};

// Indexes the table by the letter's distance from 'a', so it may only be given a cell that isGift
// accepts.
const GiftLook &lookOf(char gift) {
    return GiftLooks[gift - 'a'];
}

} // namespace

// For the 783 x 627 paint box, originX = (783 - 640) / 2 = 71 and originY = (627 - 512) / 2 = 57.
VexedGeometry::VexedGeometry(int width, int height)
    : originX((width - VexedGame::LastCol * CellSize) / 2),
      originY((height - VexedGame::LastRow * CellSize) / 2) {}

QPoint VexedGeometry::cellCorner(int col, int row) const {
    return {originX + CellSize * (col - 1), originY + CellSize * (row - 1)};
}

QPoint VexedGeometry::cellCentre(int col, int row) const {
    return cellCorner(col, row) + QPoint(CellSize / 2, CellSize / 2);
}

// floorDiv rounds toward minus infinity, so a point one pixel left of the store gives column
// floorDiv(-1, 64) + 1 = 0, which inStore rejects; truncating division would give column 1.
QPoint VexedGeometry::cellAt(int x, int y) const {
    return {platform::floorDiv(x - originX, CellSize) + 1,
            platform::floorDiv(y - originY, CellSize) + 1};
}

bool VexedGeometry::inStore(const QPoint &cell) {
    return cell.x() >= 1 && cell.x() <= VexedGame::LastCol && cell.y() >= 1 &&
           cell.y() <= VexedGame::LastRow;
}

QString VexedGame::childOf(char gift) {
    return QString::fromLatin1(lookOf(gift).label);
}

void VexedGame::load(const QStringList &lines) {
    // Border cells are blanked too, so row 9, which drag reads below a bottom-row target, is
    // always empty; a missing or short level line leaves the rest of its row empty.
    std::memset(Board, ' ', sizeof Board);
    std::memset(Marks, 0, sizeof Marks);
    SelCol = 0;
    SelRow = 0;
    Dragging = false;
    for (int row = 1; row <= LastRow; ++row) {
        const QString text = lines.value(row - 1);
        for (int col = 1; col <= LastCol && col <= text.size(); ++col)
            Board[col][row] = text[col - 1].toLatin1();
    }
    if (solved())
        throw platform::DataError(QStringLiteral("Im Geschenkelager liegen keine Geschenke."));
}

void VexedGame::press(const QPoint &cell) {
    Dragging = VexedGeometry::inStore(cell) && isGift(Board[cell.x()][cell.y()]);
    SelCol = Dragging ? cell.x() : 0;
    SelRow = Dragging ? cell.y() : 0;
}

void VexedGame::cancelPickUp() {
    Dragging = false;
    SelCol = 0;
    SelRow = 0;
}

bool VexedGame::slide(int col) {
    // Every cell from beside the gift up to and including the target must be blank: from SelCol 3
    // to column 6 it checks 4, 5 and 6, and the gift then jumps straight to 6.
    const int step = col > SelCol ? 1 : -1;
    for (int c = SelCol + step; c != col + step; c += step)
        if (Board[c][SelRow] != ' ')
            return false;
    Board[col][SelRow] = Board[SelCol][SelRow];
    Board[SelCol][SelRow] = ' ';
    SelCol = col;
    return true;
}

bool VexedGame::drag(const QPoint &cell, const VexedAnimator &animate) {
    if (!Dragging || !VexedGeometry::inStore(cell) || cell.x() == SelCol)
        return true;
    // Over a hole with nothing below, the gift is let go at once.
    if (Board[cell.x()][cell.y()] == ' ' && Board[cell.x()][cell.y() + 1] == ' ')
        return release(cell, animate);
    if (!slide(cell.x()))
        return true;
    return animate({VexedStep::Repaint}) && nachrutschen(animate);
}

bool VexedGame::release(const QPoint &cell, const VexedAnimator &animate) {
    if (!Dragging)
        return true;
    if (VexedGeometry::inStore(cell) && cell.x() != SelCol && slide(cell.x()) &&
        !animate({VexedStep::Repaint}))
        return false;
    Dragging = false;
    while (SelRow < LastRow && Board[SelCol][SelRow + 1] == ' ') {
        Board[SelCol][SelRow + 1] = Board[SelCol][SelRow];
        Board[SelCol][SelRow] = ' ';
        ++SelRow;
        if (!animate({VexedStep::Repaint}))
            return false;
    }
    if (teleportCheck(SelCol, SelRow) >= 2 && !removeMarked(animate))
        return false;
    // Cleared before the general fall because nachrutschen skips the selected row and column; with
    // 0 nothing is skipped, as its loops start at 1.
    SelCol = 0;
    SelRow = 0;
    return nachrutschen(animate);
}

bool VexedGame::nachrutschen(const VexedAnimator &animate) {
    // A gift that moves down one row is met again at its new row in the same pass and keeps
    // falling, but a gift resting on another moves only after the lower one has: gifts at rows 5
    // and 6 over two gaps need two passes.
    for (int pass = 0; pass < LastRow; ++pass)
        for (int col = 1; col <= LastCol; ++col)
            for (int row = 1; row < LastRow; ++row) {
                // During a drag the held gift's row and column stay as they are.
                if (col == SelCol || row == SelRow)
                    continue;
                if (!isGift(Board[col][row]) || Board[col][row + 1] != ' ')
                    continue;
                Board[col][row + 1] = Board[col][row];
                Board[col][row] = ' ';
                if (!animate({VexedStep::Repaint}))
                    return false;
                // Tested at every row it passes, not only where it lands.
                if (teleportCheck(col, row + 1) >= 2 && !removeMarked(animate))
                    return false;
            }
    return true;
}

bool VexedGame::markable(int col, int row, char gift) const {
    // The held gift never teleports with others while it is held.
    return Board[col][row] == gift && !(col == SelCol && row == SelRow);
}

int VexedGame::teleportCheck(int col, int row) {
    std::memset(Marks, 0, sizeof Marks);
    const char gift = Board[col][row];
    if (!isGift(gift))
        return 0;
    Marks[col][row] = 1;
    // Sweeping both ways along the row and the column of the cell only: a cross, not a flood.
    for (int round = 0; round < 10; ++round) {
        for (int c = 1; c < LastCol; ++c) {
            if (Marks[c][row] && markable(c + 1, row, gift))
                Marks[c + 1][row] = 1;
            if (Marks[c + 1][row] && markable(c, row, gift))
                Marks[c][row] = 1;
        }
        for (int r = 1; r < LastRow; ++r) {
            if (Marks[col][r] && markable(col, r + 1, gift))
                Marks[col][r + 1] = 1;
            if (Marks[col][r + 1] && markable(col, r, gift))
                Marks[col][r] = 1;
        }
    }
    int marked = 0;
    // The start cell counts, so the callers' threshold of 2 means at least one equal neighbour
    // joined it.
    for (const auto &column : Marks)
        for (const unsigned char mark : column)
            marked += mark;
    return marked;
}

bool VexedGame::removeMarked(const VexedAnimator &animate) {
    for (int col = 1; col <= LastCol; ++col)
        for (int row = 1; row <= LastRow; ++row)
            if (Marks[col][row]) {
                Board[col][row] = ' ';
                if (!animate({VexedStep::Vanish, col, row}))
                    return false;
            }
    return animate({VexedStep::Repaint});
}

bool VexedGame::solved() const {
    for (int col = 1; col <= LastCol; ++col)
        for (int row = 1; row <= LastRow; ++row)
            if (isGift(Board[col][row]))
                return false;
    return true;
}

void VexedGame::paint(platform::Canvas &canvas, const QImage &wall) const {
    const VexedGeometry geometry(canvas.width(), canvas.height());
    canvas.fill(Qt::white);
    canvas.setFontName(QStringLiteral("Verdana"));
    canvas.setFontSize(10);
    canvas.setPenStyle(platform::PenStyle::Solid);
    canvas.setPenColor(Qt::black);
    canvas.setPenWidth(1);
    for (int row = 1; row <= LastRow; ++row)
        for (int col = 1; col <= LastCol; ++col) {
            const QPoint corner = geometry.cellCorner(col, row);
            const char cell = Board[col][row];
            // Reset for each cell because a wall cell switches the brush to Clear, which keeps its
            // outline from covering the wall image.
            canvas.setBrushStyle(platform::BrushStyle::Solid);
            canvas.setBrushColor(isGift(cell) ? lookOf(cell).fill : QColor(Qt::white));
            if (cell == 'x') {
                canvas.draw(corner.x() + 1, corner.y() + 1, wall);
                canvas.setBrushStyle(platform::BrushStyle::Clear);
            }
            canvas.rectangle(corner.x(), corner.y(), corner.x() + 65, corner.y() + 65);
            if (isGift(cell)) {
                const QString label = childOf(cell);
                canvas.setFontColor(lookOf(cell).labelColour);
                canvas.textOut(corner.x() + 32 - canvas.textWidth(label) / 2, corner.y() + 24,
                               label);
            }
        }
}
