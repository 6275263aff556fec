/*
 * Writes an image as a single-frame GIF through giflib. The image is converted to 8-bit indexed,
 * and its colour table is padded with black to a power-of-two map. Then the screen descriptor, one
 * full-size image descriptor and every row are written. It returns false if the file cannot be
 * opened or any write or the close fails.
 */
#include "ArtRegistry.h"

#include <QFile>
#include <gif_lib.h>
#include <vector>

bool writeGif(const QImage &image, const QString &path) {
    const QImage indexed = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    QList<QRgb> colours = indexed.colorTable();
    int depth = 1;
    // Takes the smallest depth of at least 1 whose 2^depth covers the table. For example, 5
    // colours give depth 3 and an 8-entry map.
    while ((1 << depth) < colours.size())
        ++depth;
    const int paletteSize = 1 << depth;

    int error = 0;
    GifFileType *gif = EGifOpenFileName(QFile::encodeName(path).constData(), false, &error);
    if (!gif)
        return false;
    ColorMapObject *map = GifMakeMapObject(paletteSize, nullptr);
    for (int i = 0; i < paletteSize; ++i) {
        const QRgb c = i < colours.size() ? colours[i] : qRgb(0, 0, 0);
        map->Colors[i] =
            GifColorType{static_cast<GifByteType>(qRed(c)), static_cast<GifByteType>(qGreen(c)),
                         static_cast<GifByteType>(qBlue(c))};
    }
    bool ok =
        EGifPutScreenDesc(gif, indexed.width(), indexed.height(), depth, 0, map) == GIF_OK &&
        EGifPutImageDesc(gif, 0, 0, indexed.width(), indexed.height(), false, nullptr) == GIF_OK;
    std::vector<GifPixelType> row(static_cast<size_t>(indexed.width()));
    for (int y = 0; ok && y < indexed.height(); ++y) {
        const uchar *line = indexed.constScanLine(y);
        std::copy(line, line + indexed.width(), row.begin());
        ok = EGifPutLine(gif, row.data(), indexed.width()) == GIF_OK;
    }
    GifFreeMapObject(map);
    return EGifCloseFile(gif, &error) == GIF_OK && ok;
}
