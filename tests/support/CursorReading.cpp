/*
 * Reads a board's keyboard cursor through Qt's accessibility interface and steers it with key
 * clicks. Each query starts from the board's accessible interface and takes its focus child as the
 * focused place. Places are identified by their index among the board's children. walkTo turns the
 * gap between the focused index and a target index into arrow presses, sent to whichever widget
 * has the focus.
 */
#include "tests/support/CursorReading.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <cstdlib>

namespace cursor_reading {

namespace {

QAccessibleInterface *boardOf(QWidget *board) {
    return QAccessible::queryAccessibleInterface(board);
}

} // namespace

QAccessibleInterface *focusedPlace(QWidget *board) {
    QAccessibleInterface *face = boardOf(board);
    return face ? face->focusChild() : nullptr;
}

QString focusedText(QWidget *board, QAccessible::Text kind) {
    QAccessibleInterface *place = focusedPlace(board);
    // Returns a readable marker rather than an empty string, so a failed comparison shows that
    // nothing had the focus.
    return place ? place->text(kind) : QStringLiteral("no focused place");
}

QString focusedName(QWidget *board) {
    return focusedText(board, QAccessible::Name);
}

QString focusedDescription(QWidget *board) {
    return focusedText(board, QAccessible::Description);
}

int keyOfScript(QChar key) {
    switch (key.unicode()) {
    case '<':
        return Qt::Key_Left;
    case '>':
        return Qt::Key_Right;
    case '^':
        return Qt::Key_Up;
    case 'v':
        return Qt::Key_Down;
    case ' ':
        return Qt::Key_Space;
    case 'E':
        return Qt::Key_Escape;
    case 'H':
        return Qt::Key_Home;
    case 'Z':
        return Qt::Key_End;
    default:
        // Lower-case letters map onto Qt's contiguous letter keys: 'c' gives Qt::Key_A + 2, which
        // is Qt::Key_C.
        return Qt::Key_A + key.unicode() - 'a';
    }
}

int focusedIndex(QWidget *board) {
    QAccessibleInterface *place = focusedPlace(board);
    return place ? boardOf(board)->indexOfChild(place) : -1;
}

QString placeName(QWidget *board, int index) {
    QAccessibleInterface *place = boardOf(board)->child(index);
    return place ? place->text(QAccessible::Name) : QString();
}

int indexEndingWith(QWidget *board, const QString &end) {
    QAccessibleInterface *face = boardOf(board);
    for (int i = 0; i < face->childCount(); ++i)
        if (placeName(board, i).endsWith(end))
            return i;
    return -1;
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

void walkTo(QWidget *board, int columns, int index) {
    const int from = focusedIndex(board);
    if (from < 0)
        return;
    // The grid is read row by row and walked rows first: with 5 columns, from 2 to 13 gives rows 2
    // - 0 = 2 and columns 3 - 2 = 1, so two Down presses and then one Right.
    const int rows = index / columns - from / columns;
    const int cols = index % columns - from % columns;
    for (int k = 0; k < std::abs(rows); ++k)
        press(rows > 0 ? Qt::Key_Down : Qt::Key_Up);
    for (int k = 0; k < std::abs(cols); ++k)
        press(cols > 0 ? Qt::Key_Right : Qt::Key_Left);
}

} // namespace cursor_reading
