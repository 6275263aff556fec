#pragma once

// How far apart two pictures of the same size look: the number of pixels whose colours differ
// visibly. Used by the art program's own checks and by the tests on the embedded pictures.
#include "DrawnOrder.h"

#include <QImage>
#include <cstdlib>

namespace drawn {

inline int differentPixels(const QImage &first, const QImage &second) {
    int count = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x) {
            const QRgb a = first.pixel(x, y);
            const QRgb b = second.pixel(x, y);
            const int step = std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                             std::abs(qBlue(a) - qBlue(b));
            if (step > VisibleColourStep)
                ++count;
        }
    return count;
}

} // namespace drawn
