/*
 * Shows text in a modal one-button box titled with the application title, unless a test hook is
 * set, in which case the hook receives the text instead.
 */
#include "platform/Dialogs.h"

#include "common/AppTitle.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {
namespace {

MessageHook &hook() {
    static MessageHook current;
    return current;
}

// An explicit owner comes first, then the open modal window, then the active window, which may be
// null.
QWidget *ownerOrModalWindow(QWidget *owner) {
    if (owner)
        return owner;
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

} // namespace

void showMessage(const QString &text, QWidget *owner) {
    if (hook()) {
        hook()(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok,
                    ownerOrModalWindow(owner));
    box.exec();
}

void showError(const std::exception &error, QWidget *owner) {
    showMessage(QString::fromUtf8(error.what()), owner);
}

void setMessageHook(MessageHook newHook) {
    hook() = std::move(newHook);
}

} // namespace platform
