#pragma once

#include <QList>

class QWidget;

// What the window system does with our windows beyond what Qt hides: decided by the platform
// the program runs on, not by the desktop.
namespace platform {

// Whether a minimised window can be brought back by the program. Wayland has no request that
// undoes a minimise: a calendar minimised there stays away until the player fetches it.
bool canRestoreMinimised();

// Whether the title bar picks up a window icon set after the window first shows. Qt draws the
// title bar itself on Wayland and does not redraw it for a new icon.
bool titleBarFollowsIconChanges();

// Puts the given windows in front, the first lowest, also those the player minimised, and
// gives the last one the keyboard focus. On Wayland a program can neither raise nor restore a
// window, and an activation request may only mark it urgent: each window is taken off the
// screen and shown anew there, which every compositor puts in front with the focus. Qt keeps
// the windows shown meanwhile, so a modal loop running in one of them goes on.
void bringToFront(const QList<QWidget *> &windows);

} // namespace platform
