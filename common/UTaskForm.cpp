#include "common/UTaskForm.h"

#include "common/AppTitle.h"
#include "platform/Dialogs.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QShortcut>
#include <QThread>
#include <exception>

namespace {

// The captions of the buttons that start a game afresh, and of the one that takes a move back.
const QStringList NewGameCaptions = {QStringLiteral("Neues Spiel"), QStringLiteral("Neuer Versuch"),
                                     QStringLiteral("Zurücksetzen"), QStringLiteral("Neu mischen")};
const QStringList TakeBackCaptions = {QStringLiteral("Zug zurücknehmen")};

} // namespace

TTaskForm::TTaskForm(QWidget *parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    QFont base(QStringLiteral("MS Sans Serif"));
    base.setPixelSize(13);
    setFont(base);
    setClientSize(232, 53);
    addButtonKey(QKeySequence(Qt::CTRL | Qt::Key_N), NewGameCaptions);
    addButtonKey(QKeySequence(Qt::CTRL | Qt::Key_Z), TakeBackCaptions);
}

void TTaskForm::addButtonKey(const QKeySequence &key, const QStringList &captions) {
    auto *shortcut = new QShortcut(key, this);
    shortcut->setContext(Qt::WindowShortcut);
    // A held key must not deal game after game.
    shortcut->setAutoRepeat(false);
    connect(shortcut, &QShortcut::activated, this, [this, captions] { clickButton(captions); });
}

void TTaskForm::clickButton(const QStringList &captions) {
    for (QPushButton *button : findChildren<QPushButton *>()) {
        if (captions.contains(button->text()) && button->isVisible() && button->isEnabled()) {
            button->click();
            return;
        }
    }
}

void TTaskForm::setModalResult(int result) {
    done(result);
}

int TTaskForm::modalResult() const {
    return closed_ ? result() : mrNone;
}

void TTaskForm::setClientSize(int width, int height) {
    setFixedSize(width, height);
}

void TTaskForm::FormCreate() {}

void TTaskForm::FormShow() {
    setWindowTitle(applicationTitle() + " - " + TaskName + " - " + TaskSubtitle);
}

void TTaskForm::FormClose() {}

void TTaskForm::FormDestroy() {}

int TTaskForm::exec() {
    execLoopLevel_ = QThread::currentThread()->loopLevel();
    const auto outside = qScopeGuard([this] { execLoopLevel_ = -1; });
    return QDialog::exec();
}

void TTaskForm::showEvent(QShowEvent *event) {
    if (!shown_) {
        shown_ = true;
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
        setUp();
    }
    QDialog::showEvent(event);
}

void TTaskForm::setUp() {
    try {
        FormShow();
    } catch (const std::exception &error) {
        // The window is not on screen yet: the box belongs to the window that opened it.
        platform::showError(error, parentWidget());
        setModalResult(mrCancel);
    }
}

void TTaskForm::closeEvent(QCloseEvent *event) {
    // The close box gives up: no verdict.
    event->accept();
    setModalResult(mrCancel);
}

void TTaskForm::keyPressEvent(QKeyEvent *event) {
    // A stray Escape must not throw away a game.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TTaskForm::done(int result) {
    // The first result wins: a verdict is not overwritten by a later close.
    if (closed_)
        return;
    closed_ = true;
    setResult(result);
    FormClose();
    endModalLoop(result);
}

void TTaskForm::endModalLoop(int result) {
    if (modalLoopPending()) {
        QMetaObject::invokeMethod(
            this, [this, result] { endModalLoop(result); }, Qt::QueuedConnection);
        return;
    }
    QDialog::done(result);
}

bool TTaskForm::modalLoopPending() const {
    return execLoopLevel_ >= 0 && QThread::currentThread()->loopLevel() <= execLoopLevel_;
}
