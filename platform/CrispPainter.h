#pragma once

#include <QPainter>

// The painter that puts pictures composed at 1x on the screen. On a high-density screen it
// enlarges them by nearest neighbour, never smoothed, so dot patterns, tiles and the colours
// that hit tests read stay exact.
namespace platform {

class CrispPainter : public QPainter {
public:
    explicit CrispPainter(QPaintDevice *device);
};

} // namespace platform
