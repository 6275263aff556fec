#pragma once

#include "games/PentominoGame.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>

class QKeyEvent;

namespace platform {
class PaintBox;
}

namespace keyboard {
class BoardCursor;
}

// The bird-house played by keys. The cursor runs over the grid squares of the paint box; N and
// P jump to the next and the previous piece. Space picks the piece under the cursor up, the
// arrows then move it by whole fields, Space drops it, Escape puts it back where and as it was
// taken. R (and Shift+Space) turns, M mirrors the piece under the cursor, held or not, as the
// right button and Ctrl + right button do; the cursor stays on the square it was on.
// A held piece always lies on whole fields and wholly on the board: a drop moves nothing.
class PentominoKeys {
public:
    // Changed: the window repaints and looks whether the house is full.
    PentominoKeys(platform::PaintBox &box, PentominoGame &game, std::function<void()> changed);

    keyboard::BoardCursor &cursor() const { return *cursor_; }
    int held() const { return held_; }
    // The piece held by the keys is let go where it lies: the mouse took over, or a reset.
    void letGo() { held_ = 0; }

private:
    bool key(const QPoint &place, const QKeyEvent &key);
    bool heldKey(const QPoint &place, int key);
    bool freeKey(const QPoint &place, int key);

    QRect placeRect(const QPoint &place) const;
    QPoint cellOf(const QPoint &place) const { return place - QPoint(1, 1); }
    QPoint placeOf(const QPoint &cell) const { return cell + QPoint(1, 1); }
    // The piece whose colour shows at the centre of a place, as the mouse finds it; 0 for none.
    int pieceAt(const QPoint &place) const;
    // The place the cursor takes on a piece: its first square that shows it.
    QPoint placeOfPiece(int piece) const;
    // The square of a piece, in its own units (y up), that lies under a place.
    QPoint squareUnder(int piece, const QPoint &place) const;
    QPoint placeOfSquare(int piece, const QPoint &square) const;

    void choose(int step);
    void pickUp(const QPoint &place);
    void move(const QPoint &place, const QPoint &by);
    void turnOrMirror(const QPoint &place, bool mirror);
    void putBack();

    QString name(const QPoint &place) const;
    QString pieceName(int piece, const QPoint &place) const;
    QString description(const QPoint &place) const;
    bool isHouseField(const QPoint &place) const;

    platform::PaintBox &box_;
    PentominoGame &game_;
    std::function<void()> changed_;
    keyboard::BoardCursor *cursor_;
    int chosen_ = 0; // the piece N and P went to last
    int held_ = 0;
    PieceRec taken_; // the held piece as it was taken, for Escape
    QPoint takenAt_; // the place it was taken at
};
