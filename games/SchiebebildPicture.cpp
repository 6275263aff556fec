/*
 * Cuts the sliding picture into its pieces once, keeping a colour copy of each and a greyed copy
 * made through platform::finishPicture, so that a paint only picks a prepared image.
 */
#include "games/SchiebebildPicture.h"

#include "platform/PicturePieces.h"

void MakeGrey(QImage &bitmap) {
    bitmap = bitmap.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < bitmap.height(); ++y) {
        auto *pixels = reinterpret_cast<QRgb *>(bitmap.scanLine(y));
        for (int x = 0; x < bitmap.width(); ++x) {
            const QRgb pixel = pixels[x];
            // The weights sum to 256, so white stays 255; pure red (255,0,0) gives 77*255 >> 8 =
            // 76.
            const int grey = (77 * qRed(pixel) + 151 * qGreen(pixel) + 28 * qBlue(pixel)) >> 8;
            pixels[x] = qRgb(grey, grey, grey);
        }
    }
}

namespace {

QImage greyed(const QImage &pixels, int) {
    QImage grey = pixels;
    MakeGrey(grey);
    return grey;
}

// Wrong pieces show in grey, on a dense screen too.
const platform::PictureFinish Greyed{"schiebebild-grey", greyed};

} // namespace

SchiebebildPicture::SchiebebildPicture(const QImage &picture) {
    // Converted once, so every cut piece is opaque RGB32.
    const QImage opaque = picture.convertToFormat(QImage::Format_RGB32);
    for (int col = 1; col <= Cols; ++col)
        for (int row = 1; row <= Rows; ++row) {
            QImage &colour = colour_[indexOf(col, row)];
            colour = platform::cutPicture(
                opaque, QRect((col - 1) * PieceSize, (row - 1) * PieceSize, PieceSize, PieceSize));
            grey_[indexOf(col, row)] = platform::finishPicture(colour, Greyed);
        }
}

const QImage &SchiebebildPicture::piece(int col, int row, bool grey) const {
    // Returns a reference into the arrays, valid for as long as this picture lives.
    return grey ? grey_[indexOf(col, row)] : colour_[indexOf(col, row)];
}
