#pragma once

#include "games/SchiebebildPicture.h"
#include "platform/Canvas.h"

#include <QPoint>

// The sliding picture: 8 x 6 pieces shuffled over as many cells; a piece dragged onto another
// cell changes places with the piece shown there. Cells are numbered row by row from 1.
// Plain logic: the window owns one, feeds it the mouse and shows its picture.
class SchiebebildGame {
public:
    static constexpr int Cols = SchiebebildPicture::Cols;
    static constexpr int Rows = SchiebebildPicture::Rows;
    static constexpr int PieceCount = Cols * Rows;
    static constexpr int TileSize = SchiebebildPicture::PieceSize;
    static constexpr int Width = Cols * TileSize;
    static constexpr int Height = Rows * TileSize;

    // The cell under a point; a point off the picture counts as the nearest edge cell.
    static int cellAt(int x, int y);
    static QPoint cellCorner(int cell);
    static QPoint cellCentre(int cell);
    // The cell at a screen column and row.
    static int cellOf(int col, int row) { return (row - 1) * Cols + col; }
    // The cell where the picture piece (col, row) belongs.
    static int homeCell(int col, int row) { return cellOf(col, row); }

    // 200 random swaps of the cells 1..48, dealt to the pieces column by column.
    void shuffle();
    void press(int x, int y);
    void move(int x, int y);
    // Ends a drag; true when the dragged piece changed places with another.
    bool release(int x, int y);

    bool isRight(int col, int row) const { return PiecePos[col][row] == homeCell(col, row); }
    int correctCount() const;
    // The picture piece (column, row) shown in a cell.
    QPoint pieceIn(int cell) const;

    void paint(platform::Canvas &canvas, const SchiebebildPicture &picture) const;

    int PiecePos[Cols + 1][Rows + 1] = {}; // the cell of each picture piece [column][row]
    bool Dragging = false;
    int SelCol = 0;
    int SelRow = 0;
    int StartX = 0;
    int StartY = 0;
    int DragDX = 0;
    int DragDY = 0;
};
