/*
 * Gives the calendar's door buttons arrow-key movement and Return/Enter activation by filtering
 * their events. The constructor installs the object as the event filter of every door.
 * eventFilter() finds which door got a key press, and neighbour() works out the target from the
 * row-by-row index and the column count.
 */
#include "app/DoorGridKeys.h"

#include <QAbstractButton>
#include <QKeyEvent>

DoorGridKeys::DoorGridKeys(const QList<QAbstractButton *> &doors, int columns, QObject *parent)
    : QObject(parent), doors_(doors), columns_(columns) {
    for (QAbstractButton *door : doors_)
        door->installEventFilter(this);
}

bool DoorGridKeys::eventFilter(QObject *watched, QEvent *event) {
    // Events of objects that are not doors, and events that are not key presses, pass on
    // unchanged.
    const int position = doors_.indexOf(watched);
    if (position < 0 || event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // Any modifier but the keypad flag leaves the key to the button, so Shift+Left passes on while
    // keypad arrows and Enter still count.
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        doors_[position]->click();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        doors_[neighbour(position, key->key())]->setFocus(Qt::TabFocusReason);
        return true;
    default:
        return false;
    }
}

int DoorGridKeys::neighbour(int position, int key) const {
    const int column = position % columns_;
    int next = position;
    if (key == Qt::Key_Left && column > 0)
        next = position - 1;
    else if (key == Qt::Key_Right && column < columns_ - 1)
        next = position + 1;
    else if (key == Qt::Key_Up)
        next = position - columns_;
    else if (key == Qt::Key_Down)
        next = position + columns_;
    // With 24 doors in 5 columns, Down from 22 gives 27 and Up from 2 gives -3; both are out of
    // range, so the focus stays put.
    return next >= 0 && next < doors_.size() ? next : position;
}
