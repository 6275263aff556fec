#pragma once

#include <QImage>
#include <QRect>
#include <QString>

// Pieces cut from a picture, or finished from it (recoloured, framed), that keep their way to
// the picture's 2x variant: each piece carries, in its text, the steps that made it from the
// picture loadPicture() gave. sharperPicture() follows the same steps on the 2x variant, with
// every rectangle doubled, so a piece is as sharp on a dense screen as its picture. A piece of
// a picture without a 2x variant is a plain image.
namespace platform {

// How a finish turns pixels into a piece: the same routine makes the 1x piece (scale 1) and
// its 2x variant from the 2x pixels (scale 2), so a recolouring treats every pixel alike at
// both sizes and a drawn border is `scale` pixels wide. Known by its name, which no other
// finish may take.
struct PictureFinish {
    const char *name;
    QImage (*apply)(const QImage &pixels, int scale);
};

// The rectangle of the picture, in its pixels; what lies beyond the picture's edge is white.
QImage cutPicture(const QImage &picture, const QRect &rect);
// The picture with the finish applied at scale 1.
QImage finishPicture(const QImage &picture, const PictureFinish &finish);

// The steps that made a piece from its picture; empty for the picture itself.
QString pieceSteps(const QImage &piece);
// The piece made by the steps from the picture drawn at the scale (cut rectangles multiplied by
// it), or a null image for steps this program does not know.
QImage followPieceSteps(const QImage &picture, const QString &steps, int scale);

} // namespace platform
