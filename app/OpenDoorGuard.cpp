/*
 * While a door is open, filters the calendar window's events. A close request is swallowed and,
 * like an activation, leads to a deferred return of the door's windows to the front.
 * bringDoorToFrontLater() merges a burst of such events into one zero-delay timer.
 * bringDoorToFront() collects the modal windows above the calendar and passes them to the platform
 * layer.
 */
#include "app/OpenDoorGuard.h"

#include "platform/WindowSystem.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>
#include <QWidget>

OpenDoorGuard::OpenDoorGuard(QWidget &calendar) : calendar_(calendar) {
    calendar.installEventFilter(this);
}

bool OpenDoorGuard::eventFilter(QObject *watched, QEvent *event) {
    if (watched != &calendar_)
        return false;
    if (event->type() == QEvent::Close) {
        // ignore() keeps the calendar open; returning true stops the close here.
        event->ignore();
        bringDoorToFrontLater();
        return true;
    }
    if (event->type() == QEvent::WindowActivate)
        bringDoorToFrontLater();
    // An activation still reaches the calendar; it only adds the deferred call.
    return false;
}

void OpenDoorGuard::bringDoorToFrontLater() {
    // While a call is already queued, further events add no second timer.
    if (pending_)
        return;
    pending_ = true;
    // With this as the context object, the lambda is dropped if the guard is destroyed before the
    // timer fires.
    QTimer::singleShot(0, this, [this] {
        pending_ = false;
        bringDoorToFront();
    });
}

void OpenDoorGuard::bringDoorToFront() {
    const QList<QWidget *> windows = doorWindows();
    const QWidget *active = QApplication::activeWindow();
    // Already in front with the focus: nothing to bring back.
    if (!windows.isEmpty() && active == windows.last() && !windows.last()->isMinimized())
        return;
    platform::bringToFront(windows);
}

QList<QWidget *> OpenDoorGuard::doorWindows() const {
    QList<QWidget *> windows;
    // Walks up from the active modal widget through each parent's window until it reaches the
    // calendar, or runs out of parents. It prepends each window, so the lowest comes first. The
    // list is empty when no modal widget is active.
    for (QWidget *window = QApplication::activeModalWidget(); window && window != &calendar_;
         window = window->parentWidget() ? window->parentWidget()->window() : nullptr)
        windows.prepend(window);
    return windows;
}
