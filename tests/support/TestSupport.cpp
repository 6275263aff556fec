#include "tests/support/TestSupport.h"

#include "platform/Dialogs.h"

#include <QTimer>

MessageRecorder::MessageRecorder() {
    platform::setMessageHook([this](const QString &text) { messages << text; });
}

MessageRecorder::~MessageRecorder() {
    platform::setMessageHook({});
}

void whenModal(std::function<void()> action) {
    QTimer::singleShot(0, std::move(action));
}

void typeText(QWidget *widget, const QString &text) {
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}
