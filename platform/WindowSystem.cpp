#include "platform/WindowSystem.h"

#include <QGuiApplication>

namespace platform {
namespace {

// "wayland", "wayland-egl" and the other flavours of Qt's Wayland plugin.
bool onWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

bool canRestoreMinimised() {
    return !onWayland();
}

bool titleBarFollowsIconChanges() {
    return !onWayland();
}

} // namespace platform
