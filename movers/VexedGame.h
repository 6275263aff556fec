#pragma once

#include "platform/Canvas.h"

#include <QImage>
#include <QPoint>
#include <QStringList>
#include <functional>

// One visible moment of the rules: the board changed and wants a repaint, or a gift's cell has
// just been emptied by a teleport and wants its vanishing effect.
struct VexedStep {
    enum Kind { Repaint, Vanish };
    Kind kind;
    int col = 0;
    int row = 0;
};

// Shows a step; returns false to stop the rules at once (the window has gone).
using VexedAnimator = std::function<bool(const VexedStep &)>;

// Cells are 64 pixels square; the store of 10 x 8 cells is centred in the paint box.
struct VexedGeometry {
    static constexpr int CellSize = 64;

    VexedGeometry(int width, int height);

    QPoint cellCorner(int col, int row) const;
    QPoint cellCentre(int col, int row) const;
    // The cell under a point, rounding down also left of and above the store.
    QPoint cellAt(int x, int y) const;
    static bool inStore(const QPoint &cell);

    int originX;
    int originY;
};

// The gift store: gifts dragged sideways along their row, unsupported gifts falling, and equal
// gifts in an unbroken run through a gift that moved teleported away. Plain logic: the window
// owns one, feeds it the mouse and shows the steps it reports.
class VexedGame {
public:
    static constexpr int ColCount = 12; // columns 1..10 are the store
    static constexpr int RowCount = 10; // rows 1..8 are the store
    static constexpr int LastCol = 10;
    static constexpr int LastRow = 8;

    static bool isGift(char cell) { return cell >= 'a' && cell <= 'h'; }
    // The child a gift is for, as its label reads ("Anja").
    static QString childOf(char gift);

    // Empties the board and reads the level: character k of text row r goes to (k, r).
    // Raises platform::DataError for a store without gifts.
    void load(const QStringList &lines);
    // Picks up the gift under the pointer, if there is one.
    void press(const QPoint &cell);
    // The pointer moved to a cell while a gift is held. Each returns false when the animator
    // stopped the rules.
    bool drag(const QPoint &cell, const VexedAnimator &animate);
    bool release(const QPoint &cell, const VexedAnimator &animate);
    // Lets go of a gift that has not moved, as if it had never been picked up.
    void cancelPickUp();
    // Lets every unsupported gift fall row by row, teleporting groups met on the way.
    bool nachrutschen(const VexedAnimator &animate);
    // Marks the unbroken runs of the gift at a cell along its row and column; the number marked.
    int teleportCheck(int col, int row);
    bool solved() const;

    void paint(platform::Canvas &canvas, const QImage &wall) const;

    char Board[ColCount][RowCount] = {};
    unsigned char Marks[ColCount][RowCount] = {};
    int SelCol = 0;
    int SelRow = 0;
    bool Dragging = false;

private:
    bool slide(int col);
    bool removeMarked(const VexedAnimator &animate);
    bool markable(int col, int row, char gift) const;
};
