#pragma once

#include <QByteArray>
#include <QImage>

// Decoders for the two picture formats the calendar embeds; both raise PictureError
// (see Resources.h) on data they cannot read, and never crash on it.
namespace platform {

// A header may claim any size up to 65535 x 65535; larger pictures are refused before any
// memory is taken for them.
constexpr int MaxPictureSide = 16384;
constexpr qint64 MaxPicturePixels = qint64{64} * 1024 * 1024;

QImage decodeJpeg(const QByteArray &data); // a truncated picture is an error, never grey fill
QImage decodeGif(const QByteArray &data);  // the first frame on its screen

} // namespace platform
