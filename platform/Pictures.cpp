#include "platform/Pictures.h"

#include "platform/Resources.h"

#include <csetjmp>
#include <cstdio>
#include <gif_lib.h>
#include <jpeglib.h>

namespace platform {
namespace {

// libjpeg reports fatal errors through a callback that must not return: jump back out.
struct JpegErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void jpegErrorExit(j_common_ptr info) {
    auto *manager = reinterpret_cast<JpegErrorManager *>(info->err);
    (*info->err->format_message)(info, manager->message);
    std::longjmp(manager->jump, 1);
}

void jpegSilence(j_common_ptr, int) {}

QImage decodeJpegOrThrowMessage(const QByteArray &data, QString &error) {
    jpeg_decompress_struct info{};
    JpegErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = jpegErrorExit;
    errors.base.emit_message = jpegSilence;
    QImage image;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        error = QString::fromLocal8Bit(errors.message);
        return {};
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&info);
    image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                   QImage::Format_RGB32);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return image;
}

struct GifSource {
    const QByteArray &data;
    qsizetype position = 0;
};

int readGifBytes(GifFileType *gif, GifByteType *buffer, int length) {
    auto *source = static_cast<GifSource *>(gif->UserData);
    const qsizetype count = std::min<qsizetype>(length, source->data.size() - source->position);
    std::copy_n(source->data.constData() + source->position, count, buffer);
    source->position += count;
    return static_cast<int>(count);
}

QImage gifFrameToImage(const GifFileType *gif) {
    const SavedImage &frame = gif->SavedImages[0];
    const ColorMapObject *map =
        frame.ImageDesc.ColorMap ? frame.ImageDesc.ColorMap : gif->SColorMap;
    if (!map)
        throw PictureError(QStringLiteral("GIF-Bild ohne Farbtabelle"));
    QImage image(gif->SWidth, gif->SHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    const GifImageDesc &desc = frame.ImageDesc;
    for (int y = 0; y < desc.Height; ++y) {
        const int targetY = desc.Top + y;
        if (targetY < 0 || targetY >= image.height())
            continue;
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(targetY));
        for (int x = 0; x < desc.Width; ++x) {
            const int targetX = desc.Left + x;
            const int index = frame.RasterBits[y * desc.Width + x];
            if (targetX < 0 || targetX >= image.width() || index >= map->ColorCount)
                continue;
            const GifColorType c = map->Colors[index];
            line[targetX] = qRgb(c.Red, c.Green, c.Blue);
        }
    }
    return image;
}

} // namespace

QImage decodeJpeg(const QByteArray &data) {
    QString error;
    QImage image = decodeJpegOrThrowMessage(data, error);
    if (image.isNull())
        throw PictureError(QStringLiteral("JPEG-Bild kann nicht gelesen werden: %1").arg(error));
    return image;
}

QImage decodeGif(const QByteArray &data) {
    GifSource source{data};
    int error = 0;
    GifFileType *gif = DGifOpen(&source, readGifBytes, &error);
    if (!gif)
        throw PictureError(QStringLiteral("GIF-Bild kann nicht gelesen werden: %1")
                               .arg(QString::fromLatin1(GifErrorString(error))));
    if (DGifSlurp(gif) != GIF_OK || gif->ImageCount < 1 || gif->SWidth <= 0 || gif->SHeight <= 0) {
        const QString reason = QString::fromLatin1(GifErrorString(gif->Error));
        DGifCloseFile(gif, &error);
        throw PictureError(QStringLiteral("GIF-Bild kann nicht gelesen werden: %1").arg(reason));
    }
    try {
        QImage image = gifFrameToImage(gif);
        DGifCloseFile(gif, &error);
        return image;
    } catch (...) {
        DGifCloseFile(gif, &error);
        throw;
    }
}

} // namespace platform
