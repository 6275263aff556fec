#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>

class QKeyEvent;

namespace platform {
class PaintBox;
}

// The keyboard cursor of a board: a place the player steers with the keys, acted on as the mouse
// acts on the point under it, and read out by a screen reader.
//
// Places form a grid of columns x rows, counted from 1 at the top left. The board says where a
// place is drawn and what it holds; the cursor does the rest:
//   - the paint box becomes a Tab stop and takes the focus when its window opens;
//   - arrows move by one place and stop at the edges, Home and End go to the ends of the row;
//   - Space, Return and Enter press the left button at the place's centre, Shift+Space and the
//     menu key the right button, through the paint box's own mouse handlers (a key makes no move
//     a pointer could not);
//   - every key goes to OnKey first (digits, Delete, a board's pick-up keys); what it leaves
//     has the meaning above or goes on to the window;
//   - the place is framed on the screen (PaintBox::setFocusMark) and is the board's focused
//     accessible child, named "Zeile R, Spalte C: <Inhalt>"; each move or change is announced.
// A key the window has a shortcut for never reaches the board, so it keeps its meaning.
namespace keyboard {

class BoardCursor : public QObject {
    Q_OBJECT
public:
    // Becomes a child of the paint box, which owns it.
    BoardCursor(platform::PaintBox &box, int columns, int rows);

    // Where place (column, row) is drawn, in the paint box's logical pixels.
    std::function<QRect(const QPoint &place)> PlaceRect;
    // What the place holds, in German ("5, vorgegeben", "leer", "Lampe").
    std::function<QString(const QPoint &place)> Content;
    // Optional: the whole spoken name of a place, in place of "Zeile R, Spalte C: " + Content,
    // for boards whose places are pieces, piles or pegs rather than cells ("Stab B: leer",
    // "Stapel 3 von 12: Bambus 5, frei").
    std::function<QString(const QPoint &place)> Name;
    // Optional: more about the place, read after its name ("Spaltensumme 23").
    std::function<QString(const QPoint &place)> Description;
    // Optional: the place under a pixel, so a click also moves the cursor there.
    std::function<QPoint(const QPoint &pixel)> PlaceAt;
    // Optional: the board's own keys at the cursor, asked before the cursor's; returns whether
    // the key was taken. A place it moves to is announced once, after the key.
    std::function<bool(const QPoint &place, const QKeyEvent &key)> OnKey;

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    QPoint place() const { return place_; }
    platform::PaintBox &box() const;

    // The spoken name of a place: Name, or else "Zeile R, Spalte C: " + Content.
    QString nameOf(const QPoint &place) const;
    bool contains(const QPoint &place) const;
    // Row-major index of a place, 0 for the top left; and back.
    int indexOf(const QPoint &place) const { return (place.y() - 1) * columns_ + place.x() - 1; }
    QPoint placeAt(int index) const { return {index % columns_ + 1, index / columns_ + 1}; }

    // Where a move key (arrows, Home, End) leads from a place, kept on the board; nothing for
    // other keys. Boards that steer a held piece use it to go where the cursor would.
    std::optional<QPoint> stepFrom(const QPoint &place, int key) const;

    // Moves the cursor to a place on the board (others are ignored) and announces it.
    void moveTo(const QPoint &place);
    // The board changed without a key of the cursor's: frame and name follow.
    void refresh();

signals:
    // Sent with the focus event that makes a screen reader speak a place: the place's name.
    void announced(const QString &name);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool keyPress(const QKeyEvent &key);
    bool boardKey(const QKeyEvent &key);
    bool moveKey(int key);
    void click(Qt::MouseButton button);
    void showFrame();
    void announce();

    QPointer<platform::PaintBox> box_;
    int columns_;
    int rows_;
    QPoint place_{1, 1};
    bool inBoardKey_ = false;
};

// The digit a key types (0..9, main row or keypad), or -1 for any other key or a key with Ctrl
// or Alt.
int typedDigit(const QKeyEvent &key);
// Space, Return or Enter without Shift, Ctrl or Alt: the keys that act as the left button.
bool isLeftClickKey(const QKeyEvent &key);
// Delete or Backspace: the keys that empty a place.
bool isEmptyingKey(const QKeyEvent &key);

} // namespace keyboard
