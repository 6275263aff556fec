#pragma once

#include <QByteArray>
#include <QImage>

// Decoders for the picture formats the calendar embeds; they raise PictureError
// (see Resources.h) on data they cannot read, and never crash on it.
namespace platform {

// Headers may claim up to 65535 x 65535 pixels; a picture beyond these caps is refused before
// any memory is taken for it.
constexpr int MaxPictureSide = 16384;
constexpr qint64 MaxPicturePixels = qint64{64} * 1024 * 1024;

QImage decodeJpeg(const QByteArray &data); // a truncated picture is an error, never grey fill
QImage decodeGif(const QByteArray &data);  // the first frame on its screen
QImage decodeBmp(const QByteArray &data);  // a truncated picture is an error, never blank rows

} // namespace platform
