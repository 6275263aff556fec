#pragma once

#include <QWidget>
#include <functional>

namespace platform {

// Runs `work` once, from the event loop, after `window` has finished its first paint: work that
// may wait until the window shows does not delay it.
void afterFirstPaint(QWidget &window, std::function<void()> work);

} // namespace platform
