#include "platform/ScaledPictures.h"

#include "platform/Resources.h"

#include <QHashFunctions>
#include <algorithm>
#include <unordered_map>

namespace platform {
namespace {

constexpr QRgb opaqueAlpha = 0xff000000u;

// Tiles blitted many times a frame, by the picture's identity, the scale and the device size.
struct TileKey {
    qint64 picture;
    double scale;
    int width;
    int height;
    bool operator==(const TileKey &) const = default;
};

struct TileKeyHash {
    size_t operator()(const TileKey &key) const {
        return qHashMulti(0, key.picture, key.scale, key.width, key.height);
    }
};

} // namespace

QImage opaqueCopyOf(const QImage &bitmap) {
    if (!bitmap.hasAlphaChannel())
        return bitmap.convertToFormat(QImage::Format_RGB32);
    QImage copy = bitmap.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < copy.height(); ++row) {
        auto *pixels = reinterpret_cast<QRgb *>(copy.scanLine(row));
        std::transform(pixels, pixels + copy.width(), pixels,
                       [](QRgb pixel) { return pixel | opaqueAlpha; });
    }
    copy.reinterpretAsFormat(QImage::Format_RGB32);
    return copy;
}

// Nearest neighbour, each pixel from the picture's pixel under its centre, so masks and key
// colours stay exact and a logical pixel covers the device pixels its first device pixel starts.
QImage fittedTo(const QImage &picture, QSize size) {
    if (picture.size() == size || picture.isNull())
        return picture;
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    QImage fitted(size, QImage::Format_RGB32);
    const auto sourceIndex = [](int i, int from, int to) {
        return std::min(from - 1, static_cast<int>((i + 0.5) * from / to));
    };
    QVector<int> columns(size.width());
    for (int x = 0; x < size.width(); ++x)
        columns[x] = sourceIndex(x, source.width(), size.width());
    for (int y = 0; y < size.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(
            source.constScanLine(sourceIndex(y, source.height(), size.height())));
        auto *to = reinterpret_cast<QRgb *>(fitted.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            to[x] = from[columns[x]];
    }
    return fitted;
}

// Made once and kept, up to a bound in bytes; the kept pictures are variants and enlargements,
// never a canvas's frame (canvases are drawn from their own steps), and a changed bitmap has a
// new identity. Per thread: a worker never shares the paint thread's pictures.
const QImage &tileAtScale(const QImage &bitmap, double scale, QSize size) {
    constexpr qsizetype MostBytesKept = qsizetype{32} << 20;
    thread_local std::unordered_map<TileKey, QImage, TileKeyHash> kept;
    thread_local qsizetype bytesKept = 0;
    const TileKey key{bitmap.cacheKey(), scale, size.width(), size.height()};
    if (const auto found = kept.find(key); found != kept.end())
        return found->second;
    QImage tile = fittedTo(opaqueCopyOf(pictureAtRatio(bitmap, scale)), size);
    if (bytesKept + tile.sizeInBytes() > MostBytesKept) {
        kept.clear();
        bytesKept = 0;
    }
    bytesKept += tile.sizeInBytes();
    return kept.emplace(key, std::move(tile)).first->second;
}

QImage pictureAtScale(const QImage &picture, double scale, QSize size) {
    return fittedTo(opaqueCopyOf(pictureAtRatio(picture, scale)), size);
}

} // namespace platform
