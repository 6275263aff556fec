/*
 * Gives a paint box a keyboard cursor on a 1-based grid of columns by rows, with the top-left
 * place at (1,1). The cursor filters the box's key, show, resize, focus and mouse events. Arrow
 * keys and Home/End move it; Space, Enter and Menu become clicks at the centre of the place, sent
 * through the box's own mouse handlers. The game's optional callbacks (Name, Content, Description,
 * PlaceRect, PlaceAt, OnKey) say what each place holds and where it lies. After each change,
 * refresh() draws the focus mark and sends an accessibility focus event for the place.
 */
#include "common/BoardCursor.h"

#include "common/BoardAccessible.h"
#include "platform/PaintBox.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>

namespace keyboard {

// Both sizes are clamped to at least 1, so the board always has a place. The cursor is parented to
// the box and goes with it, and exposeBoard runs last because the factory finds the cursor among
// the box's children.
BoardCursor::BoardCursor(platform::PaintBox &box, int columns, int rows)
    : QObject(&box), box_(&box), columns_(std::max(columns, 1)), rows_(std::max(rows, 1)) {
    box.setFocusPolicy(Qt::StrongFocus);
    box.installEventFilter(this);
    exposeBoard(box);
}

platform::PaintBox &BoardCursor::box() const {
    return *box_;
}

QString BoardCursor::nameOf(const QPoint &place) const {
    if (Name)
        return Name(place);
    const QString content = Content ? Content(place) : QString();
    // Row is y and column is x: place (3,2) holding "5" is named "Zeile 2, Spalte 3: 5".
    return QStringLiteral("Zeile %1, Spalte %2: %3").arg(place.y()).arg(place.x()).arg(content);
}

bool BoardCursor::contains(const QPoint &place) const {
    return place.x() >= 1 && place.x() <= columns_ && place.y() >= 1 && place.y() <= rows_;
}

void BoardCursor::moveTo(const QPoint &place) {
    // Moves off the board or onto the current place do nothing, so no place is announced twice.
    if (!contains(place) || place == place_)
        return;
    place_ = place;
    // While OnKey runs, refresh waits; boardKey refreshes once afterwards if the key was taken.
    if (!inBoardKey_)
        refresh();
}

void BoardCursor::refresh() {
    showFrame();
    announce();
}

bool BoardCursor::eventFilter(QObject *watched, QEvent *event) {
    // Events of any object other than the box pass through untouched.
    if (watched != box_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        return keyPress(*static_cast<QKeyEvent *>(event));
    case QEvent::Show:
        // The board, not a button, has the focus when the window opens: Space on a focused
        // "Neues Spiel" would throw the game away.
        box_->setFocus(Qt::OtherFocusReason);
        showFrame();
        break;
    case QEvent::Resize:
        showFrame();
        break;
    case QEvent::FocusIn:
        showFrame();
        // After Qt's own focus event for the box, so the place is what is read last.
        QTimer::singleShot(0, this, &BoardCursor::announce);
        break;
    case QEvent::MouseButtonPress:
        // The mouse position is mapped to a place. A click off the board keeps the old place but
        // still schedules a refresh.
        if (PlaceAt) {
            const QPoint place =
                PlaceAt(box_->pixelAt(static_cast<QMouseEvent *>(event)->position()));
            if (contains(place))
                place_ = place;
            // The click's own handler runs next; frame and name follow its result.
            QTimer::singleShot(0, this, &BoardCursor::refresh);
        }
        break;
    default:
        break;
    }
    // Returning false lets the box handle the event too, including its own mouse-press handler.
    return false;
}

bool BoardCursor::keyPress(const QKeyEvent &key) {
    if (boardKey(key))
        return true;
    // The keypad flag is dropped, so keypad arrows and keypad Enter count as plain keys.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const bool plain = modifiers == Qt::NoModifier;
    switch (key.key()) {
    case Qt::Key_Space:
        // Plain Space clicks with the left button and Shift+Space with the right; any other
        // modifier passes the key on.
        if (!plain && modifiers != Qt::ShiftModifier)
            return false;
        click(plain ? Qt::LeftButton : Qt::RightButton);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!plain)
            return false;
        click(Qt::LeftButton);
        return true;
    case Qt::Key_Menu:
        click(Qt::RightButton);
        return true;
    default:
        break;
    }
    // Only keys without modifiers move the cursor; Ctrl+arrow and the like go on to the box.
    return plain && moveKey(key.key());
}

bool BoardCursor::boardKey(const QKeyEvent &key) {
    if (!OnKey)
        return false;
    inBoardKey_ = true;
    // OnKey may destroy the cursor; if it is gone, the key counts as taken and no member is
    // touched.
    const QPointer<BoardCursor> alive(this);
    const bool taken = OnKey(place_, key);
    if (!alive)
        return true;
    inBoardKey_ = false;
    if (taken)
        refresh();
    return taken;
}

bool BoardCursor::moveKey(int key) {
    const std::optional<QPoint> target = stepFrom(place_, key);
    if (!target)
        return false;
    moveTo(*target);
    return true;
}

// Home and End move only along the row: with 9 columns, End from (4,6) gives (9,6). Up from row 1
// returns the same place, which moveTo then ignores.
std::optional<QPoint> BoardCursor::stepFrom(const QPoint &place, int key) const {
    QPoint target = place;
    switch (key) {
    case Qt::Key_Left:
        target.rx() -= 1;
        break;
    case Qt::Key_Right:
        target.rx() += 1;
        break;
    case Qt::Key_Up:
        target.ry() -= 1;
        break;
    case Qt::Key_Down:
        target.ry() += 1;
        break;
    case Qt::Key_Home:
        target.setX(1);
        break;
    case Qt::Key_End:
        target.setX(columns_);
        break;
    default:
        return std::nullopt;
    }
    // Off the board: the cursor stays at the edge.
    return contains(target) ? target : place;
}

// A click at the place's centre, through the same handlers the mouse calls.
void BoardCursor::click(Qt::MouseButton button) {
    if (!PlaceRect)
        return;
    const QPoint centre = PlaceRect(place_).center();
    // The mouse-down handler may destroy the cursor, so the mouse-up and the refresh run only if
    // it still exists.
    const QPointer<BoardCursor> alive(this);
    if (box_->OnMouseDown)
        box_->OnMouseDown(button, Qt::NoModifier, centre.x(), centre.y());
    if (alive && box_->OnMouseUp)
        box_->OnMouseUp(button, Qt::NoModifier, centre.x(), centre.y());
    if (alive)
        refresh();
}

void BoardCursor::showFrame() {
    // Without PlaceRect an empty rectangle is passed as the focus mark.
    box_->setFocusMark(PlaceRect ? PlaceRect(place_) : QRect());
}

// A focus event on the place's accessible child: what makes a screen reader speak it.
void BoardCursor::announce() {
    // Nothing is announced while the box lacks focus, so cursor changes made while focus is
    // elsewhere stay silent.
    if (!box_->hasFocus())
        return;
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(box_);
    QAccessibleInterface *place = board ? board->child(indexOf(place_)) : nullptr;
    if (!place)
        return;
    QAccessibleEvent focus(place, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
    // The signal carries the same name the cell reports to accessibility.
    emit announced(place->text(QAccessible::Name));
}

int typedDigit(const QKeyEvent &key) {
    // Shift is allowed, Ctrl, Alt and Meta are not; the result is 0 to 9, or -1 for any other key.
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return -1;
    return key.key() >= Qt::Key_0 && key.key() <= Qt::Key_9 ? key.key() - Qt::Key_0 : -1;
}

bool isLeftClickKey(const QKeyEvent &key) {
    const int keyCode = key.key();
    // Only the keypad flag may accompany the key, so Shift+Space is not a left click here.
    return (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
           (keyCode == Qt::Key_Space || keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter);
}

bool isEmptyingKey(const QKeyEvent &key) {
    return key.key() == Qt::Key_Delete || key.key() == Qt::Key_Backspace;
}

} // namespace keyboard
