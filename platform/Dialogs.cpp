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

} // namespace

void showMessage(const QString &text) {
    if (hook()) {
        hook()(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

void showError(const std::exception &error) {
    showMessage(QString::fromUtf8(error.what()));
}

void setMessageHook(MessageHook newHook) {
    hook() = std::move(newHook);
}

} // namespace platform
