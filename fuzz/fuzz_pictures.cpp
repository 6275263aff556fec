// libFuzzer target: arbitrary bytes through both picture decoders. Either a decoder returns a
// whole picture within the size caps, or it raises PictureError; anything else is a finding.
#include "platform/Pictures.h"
#include "platform/Resources.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

bool isWholeAndWithinCaps(const QImage &image) {
    return !image.isNull() && image.format() == QImage::Format_RGB32 &&
           image.width() <= platform::MaxPictureSide &&
           image.height() <= platform::MaxPictureSide &&
           qint64{image.width()} * image.height() <= platform::MaxPicturePixels;
}

void decodeOrReject(QImage (*decode)(const QByteArray &), const QByteArray &data) {
    try {
        if (!isWholeAndWithinCaps(decode(data)))
            std::abort();
    } catch (const platform::PictureError &) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    decodeOrReject(platform::decodeJpeg, bytes);
    decodeOrReject(platform::decodeGif, bytes);
    return 0;
}
