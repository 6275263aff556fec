#include "platform/WindowSystem.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformwindow.h>

namespace platform {
namespace {

// "wayland", "wayland-egl" and the other flavours of Qt's Wayland plugin.
bool onWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Unmaps the window's surface and maps a new one, below Qt's widgets: hiding the widget would
// end the modal loop of a dialog.
void showAnew(QWidget *window) {
    QPlatformWindow *native = window->windowHandle() ? window->windowHandle()->handle() : nullptr;
    if (!native)
        return;
    native->setVisible(false);
    native->setVisible(true);
}

void restore(QWidget *window) {
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
}

} // namespace

bool canRestoreMinimised() {
    return !onWayland();
}

bool titleBarFollowsIconChanges() {
    return !onWayland();
}

void bringToFront(const QList<QWidget *> &windows) {
    for (QWidget *window : windows) {
        // A new surface takes the window's state with it: it must no longer be minimised.
        restore(window);
        if (onWayland())
            showAnew(window);
        else
            window->raise();
    }
    if (!windows.isEmpty())
        windows.last()->activateWindow();
}

} // namespace platform
