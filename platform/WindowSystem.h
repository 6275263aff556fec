#pragma once

// What the window system does with our windows beyond what Qt hides: decided by the platform
// the program runs on, not by the desktop.
namespace platform {

// Whether a minimised window can be brought back by the program. Wayland has no request that
// undoes a minimise: a calendar minimised there stays away until the player fetches it.
bool canRestoreMinimised();

// Whether the title bar picks up a window icon set after the window first shows. Qt draws the
// title bar itself on Wayland and does not redraw it for a new icon.
bool titleBarFollowsIconChanges();

} // namespace platform
