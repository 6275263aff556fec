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

Qt::Key arrowKey(QChar move) {
    switch (move.toLatin1()) {
    case 'L':
        return Qt::Key_Left;
    case 'R':
        return Qt::Key_Right;
    case 'U':
        return Qt::Key_Up;
    case 'D':
        return Qt::Key_Down;
    default:
        return Qt::Key_unknown;
    }
}
