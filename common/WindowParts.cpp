/*
 * Builds the standard widgets of the puzzle windows. Each add function creates its widget as a
 * child of the given parent, which owns it. It places the widget at a fixed geometry and returns
 * it for further setup. Colours are changed on a copy of the widget's palette that is then set
 * back, so only the roles changed here differ. The task texts get their screen-reader name or
 * description here.
 */
#include "common/WindowParts.h"

#include "platform/PictureLabel.h"

#include <QAction>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

namespace parts {
namespace {

const QString TaskTextName = QStringLiteral("Aufgabe");

} // namespace

QFont pixelFont(const QString &name, int pixels, bool bold) {
    QFont font(name);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Only the Window role changes; text and the other roles the widget had stay as they were.
void setWindowColour(QWidget &widget, const QColor &colour) {
    QPalette pal = widget.palette();
    pal.setColor(QPalette::Window, colour);
    widget.setPalette(pal);
}

QFrame *addPanel(QWidget *parent, const QRect &geometry, const QColor &colour) {
    auto *panel = new QFrame(parent);
    panel->setGeometry(geometry);
    panel->setFrameShape(QFrame::NoFrame);
    // Without autoFillBackground the child frame paints no ground of its own, and its colour would
    // not show.
    panel->setAutoFillBackground(true);
    setWindowColour(*panel, colour);
    return panel;
}

QPlainTextEdit *addMemo(QWidget *parent, const QRect &geometry, const QStringList &lines,
                        const MemoStyle &style) {
    auto *memo = new QPlainTextEdit(parent);
    memo->setGeometry(geometry);
    // Border::Single keeps QPlainTextEdit's default frame; only Border::None removes it.
    if (style.border == Border::None)
        memo->setFrameShape(QFrame::NoFrame);
    // ClickFocus takes the memo out of the Tab chain while a click can still focus it.
    if (!style.tabStop)
        memo->setFocusPolicy(Qt::ClickFocus);
    memo->setReadOnly(style.readOnly);
    // As the classic memo: Tab moves on to the next control, it never types a tab character.
    memo->setTabChangesFocus(true);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // With both bars off, no scroll bar appears even when the text is taller than the memo.
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->document()->setDocumentMargin(style.documentMargin);
    if (style.background) {
        QPalette pal = memo->palette();
        // Base is the role a text edit fills its text area with, so this colours the memo's
        // ground.
        pal.setColor(QPalette::Base, *style.background);
        memo->setPalette(pal);
    }
    // Each list entry becomes its own paragraph, wrapped separately: ["a", "b"] shows as two
    // paragraphs.
    memo->setPlainText(lines.join('\n'));
    memo->setAccessibleName(TaskTextName);
    return memo;
}

QLabel *addTaskText(QWidget *parent, const QRect &geometry, const QStringList &lines,
                    Qt::Alignment alignment) {
    auto *label = new QLabel(lines.join('\n'), parent);
    label->setGeometry(geometry);
    label->setAlignment(alignment);
    // A label has no text of its own for a screen reader beyond its name: the name must stay
    // the text it shows, so "Aufgabe" says what it is.
    label->setAccessibleDescription(TaskTextName);
    return label;
}

QLabel *addLabel(QWidget *parent, int left, int top, const QString &caption) {
    auto *label = new QLabel(caption, parent);
    label->move(left, top);
    // The label is sized to its caption only here; a longer caption set later is not refitted.
    label->adjustSize();
    return label;
}

QPushButton *addButton(QWidget *parent, const QRect &geometry, const QString &caption,
                       ButtonFocus focus) {
    auto *button = new QPushButton(caption, parent);
    button->setGeometry(geometry);
    // Set on every button, whatever its focus policy.
    button->setAutoDefault(false);
    // NoFocus also keeps the button out of the Tab order; a mouse click still presses it.
    if (focus == ButtonFocus::Never)
        button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QLineEdit *addEdit(QWidget *parent, const QRect &geometry) {
    auto *edit = new QLineEdit(parent);
    edit->setGeometry(geometry);
    return edit;
}

QAction *addWindowShortcut(QWidget *window, const QList<QKeySequence> &keys) {
    // The window owns the action, and adding it to the window is what makes its keys active.
    auto *action = new QAction(window);
    action->setShortcuts(keys);
    // WindowShortcut fires the keys while the focus is anywhere inside this window.
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    return action;
}

QLabel *addPicture(QWidget *parent, const QRect &geometry, const QImage &picture) {
    auto *label = new platform::PictureLabel(parent);
    label->setGeometry(geometry);
    label->setPicture(picture);
    return label;
}

} // namespace parts
