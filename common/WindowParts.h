#pragma once

#include <QAction>
#include <QColor>
#include <QFont>
#include <QKeySequence>
#include <QList>
#include <QRect>
#include <QStringList>
#include <optional>

class QFrame;
class QImage;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// The widgets every puzzle window is built from, placed at fixed positions as the fixed-size
// windows are laid out.
namespace parts {

// The grey of the side panels, RGB(240,240,240).
inline const QColor SidePanelGrey(240, 240, 240);

// A font whose size is given in pixels, so the fixed layouts do not depend on the screen's DPI.
QFont pixelFont(const QString &name, int pixels, bool bold = false);

// Gives the widget a window ground of the colour; a child also needs autoFillBackground to show it.
void setWindowColour(QWidget &widget, const QColor &colour);

// A borderless panel of one colour.
QFrame *addPanel(QWidget *parent, const QRect &geometry, const QColor &colour);

enum class Border { None, Single };

// How a memo looks and takes part in the window's focus chain.
struct MemoStyle {
    Border border = Border::None;
    bool readOnly = true;
    // A memo that is no tab stop takes the focus only by a click.
    bool tabStop = true;
    // The memo's ground; without one it keeps the palette's base colour.
    std::optional<QColor> background = std::nullopt;
    // The classic memo's narrow inner margin: the task lines were set to fit it.
    int documentMargin = 2;
};

// The classic memo: a text shown line by line, wrapped at the memo's width, without scroll bars;
// Tab passes the focus on. Every memo holds a task text, and a screen reader calls it so:
// "Aufgabe".
QPlainTextEdit *addMemo(QWidget *parent, const QRect &geometry, const QStringList &lines,
                        const MemoStyle &style);

// A task text set line by line in a label; a screen reader reads the text as its name and
// describes it as "Aufgabe".
QLabel *addTaskText(QWidget *parent, const QRect &geometry, const QStringList &lines,
                    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

// A caption whose top-left corner is at the given position, sized to its text.
QLabel *addLabel(QWidget *parent, int left, int top, const QString &caption);

// Whether a button takes the keyboard focus. In windows played with the keys it takes none, so
// Space or a game key never presses it by accident.
enum class ButtonFocus { Taken, Never };

// A push button that Enter does not press: Qt would make any focused button of a dialog its
// default. A window whose check button is the default button says so itself (setDefault).
QPushButton *addButton(QWidget *parent, const QRect &geometry, const QString &caption,
                       ButtonFocus focus = ButtonFocus::Taken);

QLineEdit *addEdit(QWidget *parent, const QRect &geometry);

// A key of the window's own: it works whichever control has the focus.
QAction *addWindowShortcut(QWidget *window, const QList<QKeySequence> &keys);

template <class Window>
QAction *addWindowShortcut(Window *window, const QList<QKeySequence> &keys,
                           void (Window::*handler)()) {
    QAction *action = addWindowShortcut(static_cast<QWidget *>(window), keys);
    QObject::connect(action, &QAction::triggered, window, handler);
    return action;
}

// A picture stretched to the label's geometry; on a high-density screen drawn from its 2x
// variant where it has one.
QLabel *addPicture(QWidget *parent, const QRect &geometry, const QImage &picture);

} // namespace parts
