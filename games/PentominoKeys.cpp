/*
 * Lets a keyboard player work the pentomino board through a BoardCursor, whose rect, hit test,
 * name, description and key callbacks the constructor points at this object. Without a held piece,
 * N and P step through the pieces, R and M turn or mirror the one under the cursor, and Space or
 * Enter takes it. While held_ is set, the arrows move it a whole cell, Enter lets it go and Escape
 * restores the copy made at pickup. Which piece lies at a place is read by colour from the shown
 * picture, so names and moves follow what is on screen.
 */
#include "games/PentominoKeys.h"

#include "common/BoardCursor.h"
#include "platform/PaintBox.h"

#include <QKeyEvent>
#include <algorithm>

namespace {

// Reading order: by row, then by column.
QVector<QPoint> inReadingOrder(QVector<QPoint> cells) {
    std::sort(cells.begin(), cells.end(), [](const QPoint &a, const QPoint &b) {
        return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
    });
    return cells;
}

// The keys that take, turn or choose a piece, rather than move the cursor.
bool isPieceKey(int key) {
    static const QList<int> keys = {Qt::Key_N,     Qt::Key_P,      Qt::Key_R,    Qt::Key_M,
                                    Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter};
    return keys.contains(key);
}

QString placeText(const QPoint &place) {
    return QStringLiteral("Zeile %1, Spalte %2").arg(place.y()).arg(place.x());
}

QString orientationText(const PentominoGame::Orientation &orientation) {
    static const QStringList turned = {QString(), QStringLiteral("gedreht"),
                                       QStringLiteral("zweimal gedreht"),
                                       QStringLiteral("dreimal gedreht")};
    if (!orientation.Mirrored)
        return orientation.Turns == 0 ? QStringLiteral("ungedreht") : turned[orientation.Turns];
    return orientation.Turns == 0 ? QStringLiteral("gespiegelt")
                                  : QStringLiteral("gespiegelt, ") + turned[orientation.Turns];
}

// The unit square with lower left corner (x, y), turned or mirrored with its piece: its new
// lower left corner.
QPoint turnedSquare(const QPoint &square, bool mirror) {
    // These are the quarter turn (x, y) → (y, −x) and the mirror (x, y) → (−x, y) applied to the
    // square's corners: square (0, 0) goes to (0, −1) when turned and to (−1, 0) when mirrored.
    return mirror ? QPoint(-square.x() - 1, square.y()) : QPoint(square.y(), -square.x() - 1);
}

} // namespace

PentominoKeys::PentominoKeys(platform::PaintBox &box, PentominoGame &game,
                             std::function<void()> changed)
    : box_(box), game_(game), changed_(std::move(changed)),
      cursor_(
          new keyboard::BoardCursor(box, game.Width / game.CellSize, game.Height / game.CellSize)) {
    cursor_->PlaceRect = [this](const QPoint &place) { return placeRect(place); };
    cursor_->PlaceAt = [this](const QPoint &pixel) {
        return placeOf({pixel.x() / game_.CellSize, pixel.y() / game_.CellSize});
    };
    cursor_->Name = [this](const QPoint &place) { return name(place); };
    cursor_->Description = [this](const QPoint &place) { return description(place); };
    cursor_->OnKey = [this](const QPoint &place, const QKeyEvent &event) {
        return key(place, event);
    };
}

QRect PentominoKeys::placeRect(const QPoint &place) const {
    const int s = game_.CellSize;
    // One pixel wider and taller than a cell so that both bounding grid lines lie inside: CellSize
    // 28 at cell (3, 2) gives 84, 56, 29 × 29.
    return QRect(cellOf(place) * s, QSize(s + 1, s + 1));
}

bool PentominoKeys::key(const QPoint &place, const QKeyEvent &event) {
    // The keypad flag is dropped so keypad keys count as their plain ones.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    // Shift+Space and the menu key are the right button everywhere: here they turn.
    const bool rightButton = event.key() == Qt::Key_Menu ||
                             (event.key() == Qt::Key_Space && modifiers == Qt::ShiftModifier);
    if (modifiers != Qt::NoModifier && !rightButton)
        return false;
    const int key = rightButton ? int(Qt::Key_R) : event.key();
    // A piece under the mouse keeps to the mouse until it is let go.
    if (game_.Dragging)
        return isPieceKey(key);
    return held_ ? heldKey(place, key) : freeKey(place, key);
}

bool PentominoKeys::freeKey(const QPoint &place, int key) {
    switch (key) {
    case Qt::Key_N:
        choose(1);
        return true;
    case Qt::Key_P:
        choose(-1);
        return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        pickUp(place);
        return true;
    case Qt::Key_R:
    case Qt::Key_M:
        turnOrMirror(place, key == Qt::Key_M);
        return true;
    default:
        return false; // the arrows move the cursor
    }
}

bool PentominoKeys::heldKey(const QPoint &place, int key) {
    switch (key) {
    case Qt::Key_Left:
        move(place, {-1, 0});
        return true;
    case Qt::Key_Right:
        move(place, {1, 0});
        return true;
    case Qt::Key_Up:
        move(place, {0, -1});
        return true;
    case Qt::Key_Down:
        move(place, {0, 1});
        return true;
    case Qt::Key_R:
    case Qt::Key_M:
        turnOrMirror(place, key == Qt::Key_M);
        return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        held_ = 0; // it lies on whole fields already: a drop moves nothing
        changed_();
        return true;
    case Qt::Key_Escape:
        putBack();
        return true;
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_N:
    case Qt::Key_P:
        return true; // the cursor stays on the held piece
    default:
        return false;
    }
}

int PentominoKeys::pieceAt(const QPoint &place) const {
    // Half a cell in from the top-left grid line is the cell's middle, away from outlines:
    // CellSize 28 at (84, 56) samples (98, 70).
    const QPoint centre = placeRect(place).topLeft() + QPoint(1, 1) * (game_.CellSize / 2);
    const QImage &shown = box_.shown();
    if (!shown.valid(centre))
        return 0;
    const QColor colour(shown.pixel(centre));
    for (int i = 1; i <= game_.PieceCount; ++i)
        if (game_.Pieces[i].Colour == colour)
            return i;
    return 0;
}

QPoint PentominoKeys::placeOfPiece(int piece) const {
    const QVector<QPoint> cells = inReadingOrder(game_.cellsOf(game_.Pieces[piece]));
    // A piece may lie partly under others; the first cell where its own colour shows wins, else
    // its first cell in reading order.
    for (const QPoint &cell : cells)
        if (pieceAt(placeOf(cell)) == piece)
            return placeOf(cell);
    return placeOf(cells.first());
}

QPoint PentominoKeys::squareUnder(int piece, const QPoint &place) const {
    const PieceRec &rec = game_.Pieces[piece];
    const QPoint cell = cellOf(place);
    // The inverse of cellsOf: column PosX + 1 + x gives x = column − PosX − 1, and row PosY − 1 −
    // y gives y = PosY − 1 − row.
    return {cell.x() - int(rec.PosX) - 1, int(rec.PosY) - 1 - cell.y()};
}

QPoint PentominoKeys::placeOfSquare(int piece, const QPoint &square) const {
    const PieceRec &rec = game_.Pieces[piece];
    return placeOf({int(rec.PosX) + 1 + square.x(), int(rec.PosY) - 1 - square.y()});
}

void PentominoKeys::choose(int step) {
    const int count = game_.PieceCount;
    if (count == 0)
        return;
    const int under = pieceAt(cursor_->place());
    // The piece under the cursor wins over the one chosen last, so N after moving the cursor
    // counts on from there.
    const int current = under != 0 ? under : chosen_;
    if (current == 0)
        chosen_ = step > 0 ? 1 : count;
    else
        chosen_ = (current - 1 + step + count) % count + 1;
    cursor_->moveTo(placeOfPiece(chosen_));
}

// As a left press on the piece: it comes to lie on top.
void PentominoKeys::pickUp(const QPoint &place) {
    const int piece = pieceAt(place);
    if (piece == 0)
        return;
    const QPoint centre = placeRect(place).center();
    // Dragging is false here, since key returns early during a drag, so select raises the piece
    // without letting any other go.
    game_.select(game_.Pieces[piece].Colour, centre.x(), centre.y());
    held_ = piece;
    taken_ = game_.Pieces[piece];
    takenAt_ = place;
    changed_();
}

// As a drag by one field; a piece is never pushed off the board.
void PentominoKeys::move(const QPoint &place, const QPoint &by) {
    PieceRec moved = game_.Pieces[held_];
    moved.PosX += by.x();
    moved.PosY += by.y();
    // The step is tried on a copy and kept only if every cell stays on the board; a blocked step
    // changes nothing and the cursor stays.
    for (const QPoint &cell : game_.cellsOf(moved))
        if (!game_.onBoard(cell))
            return;
    game_.Pieces[held_] = moved;
    cursor_->moveTo(place + by);
    changed_();
}

// As a right click (with Ctrl to mirror) on the piece under the cursor.
void PentominoKeys::turnOrMirror(const QPoint &place, bool mirror) {
    const int piece = held_ != 0 ? held_ : pieceAt(place);
    if (piece == 0)
        return;
    // The square under the cursor is found before the turn, so the cursor can follow it; its new
    // place is computed after keepInside, so a shift back onto the box is followed too.
    const QPoint square = squareUnder(piece, place);
    const QPoint centre = placeRect(place).center();
    game_.select(game_.Pieces[piece].Colour, centre.x(), centre.y());
    if (mirror)
        game_.mirrorSelected();
    else
        game_.turnSelected();
    cursor_->moveTo(placeOfSquare(piece, turnedSquare(square, mirror)));
    changed_();
}

void PentominoKeys::putBack() {
    // Restores shape and position as they were at pickup.
    game_.Pieces[held_] = taken_;
    held_ = 0;
    cursor_->moveTo(takenAt_);
    changed_();
}

bool PentominoKeys::isHouseField(const QPoint &place) const {
    return game_.Fields.contains(cellOf(place));
}

QString PentominoKeys::name(const QPoint &place) const {
    const int piece = pieceAt(place);
    if (piece != 0)
        return pieceName(piece, place);
    return placeText(place) +
           (isHouseField(place) ? QStringLiteral(": Vogelhaus, frei") : QStringLiteral(": leer"));
}

// "Teil 4: gedreht, bei Zeile 2, Spalte 5"
QString PentominoKeys::pieceName(int piece, const QPoint &place) const {
    QString name = QStringLiteral("Teil %1: %2, bei %3")
                       .arg(piece)
                       .arg(orientationText(game_.orientationOf(piece)), placeText(place));
    if (isHouseField(place))
        name += QStringLiteral(", im Vogelhaus");
    if (held_ == piece)
        name += QStringLiteral(", aufgenommen");
    return name;
}

// The fields a piece covers, so that its shape can be heard.
QString PentominoKeys::description(const QPoint &place) const {
    const int piece = pieceAt(place);
    if (piece == 0)
        return {};
    QStringList fields;
    // cellsOf lists every square, including those hidden under other pieces.
    for (const QPoint &cell : inReadingOrder(game_.cellsOf(game_.Pieces[piece])))
        fields << placeText(placeOf(cell));
    return QStringLiteral("Felder: ") + fields.join(QStringLiteral("; "));
}
