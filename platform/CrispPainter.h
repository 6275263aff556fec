#pragma once

#include <QPainter>

// The painter that puts composed pictures on the screen. A picture drawn at the screen's ratio
// is copied pixel for pixel; one drawn at another ratio (a plain 1x picture) is enlarged by
// nearest neighbour, never smoothed, so dot patterns and tiles stay exact.
namespace platform {

class CrispPainter : public QPainter {
public:
    explicit CrispPainter(QPaintDevice *device);
};

} // namespace platform
