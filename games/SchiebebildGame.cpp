/*
 * Holds the sliding picture's state as PiecePos, the cell each picture piece shows in, and changes
 * it by shuffling and by mouse drags. press picks the piece under the pointer, move records the
 * offset, and release swaps it with the piece at the drop cell. paint reads the same state and
 * draws the dragged piece last.
 */
#include "games/SchiebebildGame.h"

#include "platform/Random.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

constexpr int ShuffleSwaps = 200;

} // namespace

int SchiebebildGame::cellAt(int x, int y) {
    // Clamping first puts a point off the picture on an edge cell; (100, 90) gives column 1, row 1
    // and cell 1*8+1+1 = 10.
    const int col = std::clamp(x, 0, Width - 1) / TileSize;
    const int row = std::clamp(y, 0, Height - 1) / TileSize;
    return row * Cols + col + 1;
}

QPoint SchiebebildGame::cellCorner(int cell) {
    // Cell 10 gives ((9 % 8)*80, (9 / 8)*80) = (80, 80).
    return {(cell - 1) % Cols * TileSize, (cell - 1) / Cols * TileSize};
}

QPoint SchiebebildGame::cellCentre(int cell) {
    return cellCorner(cell) + QPoint(TileSize / 2, TileSize / 2);
}

void SchiebebildGame::shuffle() {
    int cells[PieceCount + 1];
    // cells[i] starts as i; index 0 is never read by the deal below.
    std::iota(cells, cells + PieceCount + 1, 0);
    for (int k = 0; k < ShuffleSwaps; ++k) {
        const int a = platform::random(PieceCount) + 1;
        const int b = platform::random(PieceCount) + 1;
        std::swap(cells[a], cells[b]);
    }
    for (int col = 1; col <= Cols; ++col)
        for (int row = 1; row <= Rows; ++row)
            PiecePos[col][row] = cells[(col - 1) * Rows + row];
    // Ends any drag in progress, so paint skips no piece.
    Dragging = false;
}

QPoint SchiebebildGame::pieceIn(int cell) const {
    for (int col = 1; col <= Cols; ++col)
        for (int row = 1; row <= Rows; ++row)
            if (PiecePos[col][row] == cell)
                return {col, row};
    // A cell that no piece shows gives (0, 0).
    return {};
}

void SchiebebildGame::press(int x, int y) {
    const QPoint piece = pieceIn(cellAt(x, y));
    SelCol = piece.x();
    SelRow = piece.y();
    StartX = x;
    StartY = y;
    // A fresh press shows the piece where it lies until the pointer moves.
    DragDX = 0;
    DragDY = 0;
    Dragging = true;
}

void SchiebebildGame::move(int x, int y) {
    if (!Dragging)
        return;
    // Stored as start minus pointer, so paint subtracts it: a pointer 30 pixels right of the press
    // gives DragDX = -30 and the piece drawn 30 pixels to the right.
    DragDX = StartX - x;
    DragDY = StartY - y;
}

bool SchiebebildGame::release(int x, int y) {
    if (!Dragging)
        return false;
    Dragging = false;
    const QPoint target = pieceIn(cellAt(x, y));
    // Dropped on its own cell: no swap, and false.
    if (target == QPoint(SelCol, SelRow))
        return false;
    std::swap(PiecePos[SelCol][SelRow], PiecePos[target.x()][target.y()]);
    return true;
}

int SchiebebildGame::correctCount() const {
    int count = 0;
    for (int col = 1; col <= Cols; ++col)
        for (int row = 1; row <= Rows; ++row)
            count += isRight(col, row) ? 1 : 0;
    return count;
}

void SchiebebildGame::paint(platform::Canvas &canvas, const SchiebebildPicture &picture) const {
    canvas.fill(Qt::white);
    for (int col = 1; col <= Cols; ++col)
        for (int row = 1; row <= Rows; ++row) {
            // Skipped here and drawn after the loop, so it lies on top while its cell stays white.
            if (Dragging && col == SelCol && row == SelRow)
                continue;
            const QPoint corner = cellCorner(PiecePos[col][row]);
            canvas.draw(corner.x(), corner.y(), picture.piece(col, row, !isRight(col, row)));
        }
    if (Dragging) {
        // The dragged piece follows the pointer in colour, on top; its own cell stays white.
        const QPoint corner = cellCorner(PiecePos[SelCol][SelRow]);
        canvas.draw(corner.x() - DragDX, corner.y() - DragDY, picture.piece(SelCol, SelRow, false));
    }
}
