#include "tests/support/TestSupport.h"

#include "platform/Dialogs.h"

#include <QTimer>

MessageRecorder::MessageRecorder() {
    platform::setMessageHook([this](const QString &text) { messages << text; });
}

MessageRecorder::~MessageRecorder() { platform::setMessageHook({}); }

void whenModal(std::function<void()> action) { QTimer::singleShot(0, std::move(action)); }
