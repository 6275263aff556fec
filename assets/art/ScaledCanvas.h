#pragma once

#include <QImage>
#include <QSize>

// An image for a picture of `size` drawn at `scale` (1 or 2): it holds size * scale pixels, and a
// painter on it draws in the picture's own coordinates, so one drawing serves both sizes.
inline QImage scaledCanvas(QSize size, int scale, QImage::Format format) {
    QImage image(size * scale, format);
    image.setDevicePixelRatio(scale);
    return image;
}
