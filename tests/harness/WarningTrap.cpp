#include "tests/harness/WarningTrap.h"

#include <QString>
#include <mutex>

namespace harness {
namespace {

std::mutex trapMutex;
QStringList caughtMessages;
QtMessageHandler passOn = nullptr;

// The one exception: the offscreen test platform says it cannot raise a popup or grab the
// keyboard or mouse for it (a context menu asks for both). A desktop can; the program is not at
// fault.
bool isTestPlatformLimit(const QString &message) {
    return message.startsWith(QLatin1String("This plugin does not support "));
}

void trap(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (type != QtDebugMsg && type != QtInfoMsg && !isTestPlatformLimit(message)) {
        const std::lock_guard lock(trapMutex);
        caughtMessages << message;
    }
    if (passOn)
        passOn(type, context, message);
}

} // namespace

WarningTrap::WarningTrap() : previous_(qInstallMessageHandler(trap)) {
    passOn = previous_;
}

WarningTrap::~WarningTrap() {
    qInstallMessageHandler(previous_);
    passOn = nullptr;
}

bool WarningTrap::caughtAny() const {
    const std::lock_guard lock(trapMutex);
    return !caughtMessages.isEmpty();
}

QStringList WarningTrap::caught() const {
    const std::lock_guard lock(trapMutex);
    return caughtMessages;
}

void WarningTrap::clear() {
    const std::lock_guard lock(trapMutex);
    caughtMessages.clear();
}

} // namespace harness
