#pragma once

#include <QAccessible>
#include <QString>
#include <Qt>

class QAccessibleInterface;
class QWidget;

// A board with a keyboard cursor as a screen reader reads it, through Qt's accessibility
// interface, and as a keyboard player steers it.
namespace cursor_reading {

QAccessibleInterface *focusedPlace(QWidget *board);
// A text of the focused place, or "no focused place".
QString focusedText(QWidget *board, QAccessible::Text kind);
QString focusedName(QWidget *board);
QString focusedDescription(QWidget *board);
// The focused place's index among the board's children; -1 when none has the focus.
int focusedIndex(QWidget *board);
// The name of the board's child at an index.
QString placeName(QWidget *board, int index);
// The index of the first child whose name ends so; -1 if there is none.
int indexEndingWith(QWidget *board, const QString &end);

// The key a character of a test's key script stands for: arrows '<' '>' '^' 'v', ' ' Space,
// 'E' Escape, 'H' Home, 'Z' End, and the lower-case letters.
int keyOfScript(QChar key);

// A key click on the widget that has the focus.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Arrow keys from the focused place to the place at an index of a grid of the given width.
void walkTo(QWidget *board, int columns, int index);

} // namespace cursor_reading
