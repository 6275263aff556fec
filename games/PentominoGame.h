#pragma once

#include "games/PentominoPieces.h"
#include "platform/Canvas.h"

#include <QColor>
#include <QPoint>
#include <QStringList>
#include <QVector>
#include <array>

// The bird-house: twelve pentominoes on a square grid, dragged, turned and mirrored until they
// cover every field of the house. Pieces are found by the colour under the pointer, so every
// piece colour differs from the ground, the grid, the house and the outlines.
// Plain logic: the window owns one, feeds it the mouse and shows its picture.
class PentominoGame {
public:
    static constexpr int MaxPieces = 25;
    static constexpr int PieceTotal = 12;
    static constexpr int HouseFields = 60;
    static inline const QColor HouseColour{224, 224, 224};
    static inline const QColor GridColour{224, 224, 224};
    static inline const QColor HouseOutlineColour{128, 0, 0};

    // The grid fits a paint box of this size: the cell side is 28/573 of its height.
    PentominoGame(int width, int height);

    // Start positions and orientations from the piece data, the house from its outline text.
    // Raises platform::DataError, and keeps the game as it was, unless the house has its 60
    // fields on the board and the twelve pentominoes, each in a colour of its own, start on the
    // board beside it: damaged data must never look like a full house.
    void load(const QStringList &pieceLines, const QStringList &houseText);

    void paint(platform::Canvas &canvas) const;
    // Every field of the house shows something other than the house colour.
    bool houseFull(const platform::Canvas &canvas) const;

    // How a piece lies against its start: mirrored or not, then turned by quarters clockwise.
    struct Orientation {
        bool Mirrored = false;
        int Turns = 0;
    };
    Orientation orientationOf(int piece) const;
    // The grid cells a piece lying on whole positions covers, in its squares' order.
    QVector<QPoint> cellsOf(const PieceRec &piece) const;

    // Geometry, shared by painting and the mouse.
    QPoint fieldCell(int line, int column) const; // the grid cell of house line and column, from 1
    bool onBoard(const QPoint &cell) const;       // the whole cell lies on the paint box
    QPoint samplePoint(const QPoint &cell) const; // where the full test looks into a cell
    QVector<QPoint> outline(const PieceRec &piece) const;
    QPoint clampPointer(int x, int y) const;

    // A press on a pixel of this colour: the piece of that colour is selected and raised.
    void select(const QColor &colour, int x, int y);
    void turnSelected();
    void mirrorSelected();
    // The pointer moved during a drag: the selected piece follows it by fractions of a cell.
    void dragTo(int x, int y);
    // The drag ends: the selected piece snaps to the nearest grid position.
    void drop(int x, int y);

    const int Width;
    const int Height;
    const int CellSize;
    const int ColOffset; // the grid column and row the house is centred on
    const int RowOffset;
    int HouseOffsetX = 0;
    int HouseOffsetY = 0;

    std::array<PieceRec, MaxPieces + 1> Pieces;             // 1..PieceCount; 0 is never drawn
    std::array<QVector<QPoint>, MaxPieces + 1> StartShapes; // the vertices each piece starts with
    int PieceCount = 0;
    QVector<int> DrawOrder; // the last one lies on top
    QStringList BoardLines;
    int BoardLineCount = 0;
    int BoardWidth = 0;
    QVector<QPoint> Fields; // the grid cells of the house, in line order
    // White ground, grid and house, as every paint starts: drawn at the first paint after a
    // load.
    mutable platform::Canvas Ground{0, 0};
    bool Dragging = false;
    int Selected = 0;
    double GrabX = 0;
    double GrabY = 0;

private:
    QVector<QPoint> fieldsOf(const HouseOutline &house) const;
    void checkHouse(const QVector<QPoint> &fields) const;
    void checkPieces(const QVector<PieceRec> &pieces, const QVector<QPoint> &fields) const;
    void checkStart(const PieceRec &piece, int index, const QVector<QPoint> &fields) const;
    void settle(PieceRec &piece) const;
    void drawGround() const;
    void raise(int piece);
    void keepInside(PieceRec &piece) const;
    QPoint pixelOf(const PieceRec &piece) const;
};
