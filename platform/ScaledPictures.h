#pragma once

#include <QImage>
#include <QSize>

// Pictures brought to a scale and a size in device pixels for the rasters that draw them: from
// the picture's 2x variant where it has one above scale 1, otherwise from the picture itself;
// opaque, since blits combine colours only.
namespace platform {

// A bitmap's colours without its alpha.
QImage opaqueCopyOf(const QImage &bitmap);
// A picture brought to a size in device pixels: taken as it is when it fits, otherwise without
// smoothing.
QImage fittedTo(const QImage &picture, QSize size);
// A tile at a scale and size, kept in one cache bounded in bytes: tiles are blitted many times a
// frame. Valid until the next call.
const QImage &tileAtScale(const QImage &bitmap, double scale, QSize size);
// A whole picture at a scale and size, made anew: a canvas that starts from it keeps it.
QImage pictureAtScale(const QImage &picture, double scale, QSize size);

} // namespace platform
