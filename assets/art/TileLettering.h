#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QVector>

// Pixel fonts for the lettering on the tile faces, crisp at their size. Each scale has a design
// of its own: at twice the size the strokes are finer than the 1x strokes doubled.
struct PixelFont {
    QHash<QChar, QVector<const char *>> glyphs;
    int gap; // pixels between two letters
};

// Corner digits and wind letters: bold, 9 pixels high at 1x.
const PixelFont &cornerFont(int scale);

// Names along the bottom of a face: 5 pixels high at 1x.
const PixelFont &labelFont(int scale);

// Width and placement in the image's own pixels, whatever its device pixel ratio.
int pixelTextWidth(const PixelFont &font, const QString &text);
void pixelText(QImage &image, const PixelFont &font, QPoint topLeft, const QString &text,
               const QColor &colour);
