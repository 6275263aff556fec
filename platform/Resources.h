#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <stdexcept>

// Pictures, tile bitmaps and data embedded in the executable. A resource is found by its name,
// compared without regard to letter case, with or without its file extension ("kalender",
// "KALENDER.JPG"); a numbered bitmap is found by its number (3777 is "3777.bmp").
namespace platform {

// Raised when a resource is missing: "Ressource %s wurde nicht gefunden".
class ResourceNotFound : public std::runtime_error {
public:
    explicit ResourceNotFound(const QString &name);
};

// Raised when an embedded picture cannot be decoded.
class PictureError : public std::runtime_error {
public:
    explicit PictureError(const QString &message);
};

// Raised when embedded data (a level, a task catalogue) cannot be played, so that a damaged level
// is never taken for a solved one: "Die eingebauten Daten sind beschädigt: <reason>".
class DataError : public std::runtime_error {
public:
    explicit DataError(const QString &reason);
};

bool hasResource(const QString &name);
QByteArray loadResource(const QString &name);
QStringList loadResourceLines(const QString &name); // text split at line breaks, UTF-8
// Replaces an embedded file's content, so that tests can feed the program damaged data; a null
// array restores the file. Pictures already decoded and kept are not decoded again.
void replaceResource(const QString &name, const QByteArray &data);

// A picture decoded by its content: JPEG through libjpeg, GIF through giflib, BMP through Qt
// once its data is known to be complete, PNG through Qt. The result is a 32-bit image, with alpha
// only where the picture has it.
QImage loadPicture(const QString &name);

// A picture may be embedded a second time at twice the size, under its name with "@2x" before
// the extension ("advent_background@2x.jpg"), for high-density screens. For a picture from
// loadPicture() that has one, this is that variant with device pixel ratio 2, decoded on the
// first call and kept; for a piece made from such a picture by cutPicture() and finishPicture()
// (PicturePieces.h), the piece made alike from the variant; otherwise, and for every other
// image, a null image. Pixel reads keep to the 1x picture.
QImage sharperPicture(const QImage &picture);
// The picture to show at a device pixel ratio: above 1 its 2x variant where it has one (asked
// for only there, so a ratio-1 start never decodes it), otherwise the picture itself.
QImage pictureAtRatio(const QImage &picture, double ratio);

// Starts decoding a picture on a worker thread; the next loadPicture() of that name takes the
// result (or its error). Lets the first window's picture decode while the window is built, or
// even while Qt starts: callable before the application object, from the thread that will be
// Qt's main thread. A decode of that name already started goes on alone.
void preloadPicture(const QString &name);
// The same for a picture's 2x variant, where it has one: the first sharperPicture() of the
// picture takes it, and it is not kept for later calls.
void preloadSharperPicture(const QString &name);
QImage loadBitmap(int id);

} // namespace platform
