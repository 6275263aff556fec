#include "platform/Pictures.h"

#include "platform/Memory.h"
#include "platform/Resources.h"

#include <QRect>
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <gif_lib.h>
#include <jpeglib.h>
// after jpeglib.h, which it needs
#include <jerror.h>
#include <span>

namespace platform {
namespace {

// A size is refused before anything is allocated for it.
void checkPictureSize(const char *format, qint64 width, qint64 height) {
    if (width <= 0 || height <= 0)
        throw PictureError(QStringLiteral("%1-Bild ohne Bildpunkte: %2 × %3")
                               .arg(QLatin1String(format))
                               .arg(width)
                               .arg(height));
    if (width > MaxPictureSide || height > MaxPictureSide || width * height > MaxPicturePixels)
        throw PictureError(
            QStringLiteral("%1-Bild ist zu groß: %2 × %3 Bildpunkte (höchstens %4 je Seite und "
                           "%5 Megapixel)")
                .arg(QLatin1String(format))
                .arg(width)
                .arg(height)
                .arg(MaxPictureSide)
                .arg(MaxPicturePixels / (1024 * 1024)));
}

// QImage answers a failed allocation with a null image, which must never be written to.
QImage allocatePicture(const char *format, int width, int height, QImage::Format pixels) {
    QImage image = largeImage(QSize(width, height), pixels);
    if (image.isNull())
        throw PictureError(QStringLiteral("%1-Bild: zu wenig Speicher für %2 × %3 Bildpunkte")
                               .arg(QLatin1String(format))
                               .arg(width)
                               .arg(height));
    return image;
}

// libjpeg reports errors through callbacks that must not return: they jump back to the step
// that called the library.
struct JpegErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    bool truncated;
};

JpegErrorManager &errorManager(j_common_ptr info) {
    return *reinterpret_cast<JpegErrorManager *>(info->err);
}

[[noreturn]] void jpegErrorExit(j_common_ptr info) {
    JpegErrorManager &manager = errorManager(info);
    (*info->err->format_message)(info, manager.message);
    std::longjmp(manager.jump, 1);
}

// Warnings stay silent, but data that ends early (the file, or a scan at a marker) is an
// error: libjpeg would fill the rest of the picture with grey.
void jpegMessage(j_common_ptr info, int level) {
    const int code = info->err->msg_code;
    if (level >= 0 || (code != JWRN_JPEG_EOF && code != JWRN_HIT_MARKER))
        return;
    JpegErrorManager &manager = errorManager(info);
    manager.truncated = true;
    std::longjmp(manager.jump, 1);
}

class JpegDecompressor {
public:
    JpegDecompressor() {
        info.err = jpeg_std_error(&errors.base);
        errors.base.error_exit = jpegErrorExit;
        errors.base.emit_message = jpegMessage;
    }
    // Safe also when creating failed: the structure starts zeroed.
    ~JpegDecompressor() { jpeg_destroy_decompress(&info); }
    JpegDecompressor(const JpegDecompressor &) = delete;
    JpegDecompressor &operator=(const JpegDecompressor &) = delete;

    // One call into libjpeg; its error becomes a PictureError.
    template <typename Step> void run(const Step &step) {
        if (!attempt(step))
            throw PictureError(errors.truncated
                                   ? QStringLiteral("JPEG-Bild ist unvollständig")
                                   : QStringLiteral("JPEG-Bild kann nicht gelesen werden: %1")
                                         .arg(QString::fromLatin1(errors.message)));
    }

    jpeg_decompress_struct info{};

private:
    // The library jumps back here; nothing with a destructor lives in between.
    template <typename Step> bool attempt(const Step &step) {
        if (setjmp(errors.jump))
            return false;
        step();
        return true;
    }

    JpegErrorManager errors{};
};

void readJpegScanLines(jpeg_decompress_struct &info, QImage &image) {
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
}

struct GifSource {
    const QByteArray &data;
    qsizetype position = 0;
    bool exhausted = false; // a read asked for more than was left
};

int readGifBytes(GifFileType *gif, GifByteType *buffer, int length) {
    auto *source = static_cast<GifSource *>(gif->UserData);
    const qsizetype count = std::min<qsizetype>(length, source->data.size() - source->position);
    std::copy_n(source->data.constData() + source->position, count, buffer);
    source->position += count;
    source->exhausted = source->exhausted || count < length;
    return static_cast<int>(count);
}

// giflib names a truncated header by the part it missed: what failed after the data ran out
// failed for want of it.
[[noreturn]] void throwGifError(const GifSource &source, int code) {
    if (source.exhausted)
        throw PictureError(QStringLiteral("GIF-Bild ist unvollständig"));
    throw PictureError(QStringLiteral("GIF-Bild kann nicht gelesen werden: %1")
                           .arg(QString::fromLatin1(GifErrorString(code))));
}

class GifReader {
public:
    explicit GifReader(const QByteArray &data) : source{data} {
        int error = 0;
        gif = DGifOpen(&source, readGifBytes, &error);
        if (!gif)
            throwGifError(source, error);
    }
    ~GifReader() {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
    GifReader(const GifReader &) = delete;
    GifReader &operator=(const GifReader &) = delete;

    void check(int status) const {
        if (status == GIF_ERROR)
            throwGifError(source, gif->Error);
    }

    GifFileType *gif = nullptr;

private:
    GifSource source;
};

void skipGifExtension(const GifReader &reader) {
    int code = 0;
    GifByteType *block = nullptr;
    reader.check(DGifGetExtension(reader.gif, &code, &block));
    while (block)
        reader.check(DGifGetExtensionNext(reader.gif, &block));
}

// Reads up to the first frame's description and checks its size; extensions (comments, animation)
// are skipped.
void readFirstFrameDescription(const GifReader &reader) {
    for (;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        reader.check(DGifGetRecordType(reader.gif, &type));
        if (type == IMAGE_DESC_RECORD_TYPE) {
            reader.check(DGifGetImageDesc(reader.gif));
            checkPictureSize("GIF", reader.gif->Image.Width, reader.gif->Image.Height);
            return;
        }
        if (type == TERMINATE_RECORD_TYPE)
            throw PictureError(QStringLiteral("GIF-Bild ohne Einzelbild"));
        skipGifExtension(reader);
    }
}

const ColorMapObject &gifFrameColours(const GifFileType &gif) {
    const ColorMapObject *map = gif.Image.ColorMap ? gif.Image.ColorMap : gif.SColorMap;
    if (!map)
        throw PictureError(QStringLiteral("GIF-Bild ohne Farbtabelle"));
    return *map;
}

struct RowPass {
    int first;
    int step;
};

// An interlaced frame stores every 8th row from row 0, every 8th from row 4, every 4th from
// row 2, then the odd rows.
std::span<const RowPass> gifRowPasses(bool interlaced) {
    static constexpr RowPass interlacedPasses[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};
    static constexpr RowPass plainPass[] = {{0, 1}};
    if (interlaced)
        return interlacedPasses;
    return plainPass;
}

// The frame's colour indexes, one byte per pixel.
QImage readGifFramePixels(const GifReader &reader) {
    const GifImageDesc &desc = reader.gif->Image;
    QImage pixels = allocatePicture("GIF", desc.Width, desc.Height, QImage::Format_Indexed8);
    for (const RowPass &pass : gifRowPasses(desc.Interlace))
        for (int y = pass.first; y < desc.Height; y += pass.step)
            reader.check(DGifGetLine(reader.gif, pixels.scanLine(y), desc.Width));
    return pixels;
}

// The frame on a white screen; what lies outside the screen is cut off, and an index beyond
// the colour table leaves its pixel white.
QImage composeGifScreen(const GifFileType &gif, const QImage &frame, const ColorMapObject &map) {
    QImage screen = allocatePicture("GIF", gif.SWidth, gif.SHeight, QImage::Format_RGB32);
    screen.fill(Qt::white);
    const GifImageDesc &desc = gif.Image;
    const QRect visible = QRect(desc.Left, desc.Top, desc.Width, desc.Height) & screen.rect();
    for (int y = visible.top(); y <= visible.bottom(); ++y) {
        const uchar *indexes = frame.constScanLine(y - desc.Top);
        auto *line = reinterpret_cast<QRgb *>(screen.scanLine(y));
        for (int x = visible.left(); x <= visible.right(); ++x) {
            const int index = indexes[x - desc.Left];
            if (index >= map.ColorCount)
                continue;
            const GifColorType c = map.Colors[index];
            line[x] = qRgb(c.Red, c.Green, c.Blue);
        }
    }
    return screen;
}

// Little-endian fields of the file and info headers.
qint64 bmpField(const QByteArray &data, qsizetype at, int bytes) {
    qint64 value = 0;
    for (int k = bytes - 1; k >= 0; --k)
        value = (value << 8) | static_cast<uchar>(data[at + k]);
    return value;
}

qint64 bmpSignedField(const QByteArray &data, qsizetype at) {
    return static_cast<qint32>(static_cast<quint32>(bmpField(data, at, 4)));
}

// The length a complete file has, as far as the data shows it: the headers, then the rows of an
// uncompressed picture; a compressed one as long as its file header says. Qt's reader would
// leave the rows that are missing blank.
qint64 bmpLength(const QByteArray &data) {
    constexpr qint64 fileHeader = 14;
    constexpr qint64 infoHeader = 40;
    if (data.size() < fileHeader + 4)
        return fileHeader + 4;
    const qint64 infoSize = bmpField(data, fileHeader, 4);
    const qint64 declared = bmpField(data, 2, 4);
    // An older, shorter info header: the file header's length is all there is to go by.
    if (infoSize < infoHeader)
        return std::max(fileHeader + infoSize, declared);
    if (data.size() < fileHeader + infoHeader)
        return fileHeader + infoHeader;
    const qint64 width = bmpSignedField(data, 18);
    const qint64 height = std::abs(bmpSignedField(data, 22));
    checkPictureSize("BMP", width, height);
    const qint64 bitsPerPixel = bmpField(data, 28, 2);
    const qint64 compression = bmpField(data, 30, 4);
    constexpr qint64 uncompressed = 0;
    constexpr qint64 bitFields = 3;
    if (compression != uncompressed && compression != bitFields)
        return declared;
    const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    return bmpField(data, 10, 4) + rowBytes * height;
}

} // namespace

QImage decodeJpeg(const QByteArray &data) {
    JpegDecompressor jpeg;
    jpeg_decompress_struct &info = jpeg.info;
    jpeg.run([&info, &data] {
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(data.constData()),
                     static_cast<unsigned long>(data.size()));
    });
    jpeg.run([&info] { jpeg_read_header(&info, TRUE); });
    checkPictureSize("JPEG", info.image_width, info.image_height);
    info.out_color_space = JCS_EXT_BGRX;
    jpeg.run([&info] { jpeg_start_decompress(&info); });
    QImage image = allocatePicture("JPEG", static_cast<int>(info.output_width),
                                   static_cast<int>(info.output_height), QImage::Format_RGB32);
    jpeg.run([&info, &image] { readJpegScanLines(info, image); });
    jpeg.run([&info] { jpeg_finish_decompress(&info); });
    return image;
}

QImage decodeGif(const QByteArray &data) {
    const GifReader reader(data);
    checkPictureSize("GIF", reader.gif->SWidth, reader.gif->SHeight);
    readFirstFrameDescription(reader);
    const ColorMapObject &colours = gifFrameColours(*reader.gif);
    const QImage frame = readGifFramePixels(reader);
    return composeGifScreen(*reader.gif, frame, colours);
}

QImage decodeBmp(const QByteArray &data) {
    const qint64 needed = bmpLength(data);
    if (data.size() < needed)
        throw PictureError(QStringLiteral("BMP-Bild ist unvollständig"));
    QImage image;
    if (!image.loadFromData(data, "BMP"))
        throw PictureError(QStringLiteral("BMP-Bild kann nicht gelesen werden"));
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                         : QImage::Format_RGB32);
}

} // namespace platform
