#pragma once

#include <QByteArray>
#include <QImage>

// Decoders for the two picture formats the calendar embeds; both raise PictureError
// (see Resources.h) on data they cannot read, and never crash on it.
namespace platform {

QImage decodeJpeg(const QByteArray &data);
QImage decodeGif(const QByteArray &data); // the first frame

} // namespace platform
