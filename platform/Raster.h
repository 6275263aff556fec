#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>
#include <functional>

class QPainter;

// Draws on one picture at one scale: every call takes logical coordinates, and the picture has
// `scale` device pixels per logical pixel. At scale 1 the rules are the classic device's,
// exactly (see Canvas.h); at another scale a shape covers the device pixels whose centres lie in
// it, and lines and borders of one width are equally wide wherever they fall, so the picture is
// the 1x drawing made sharp, never the 1x picture enlarged.
namespace platform {

// How a bitmap combines with what is already there.
enum class CopyMode {
    Copy,           // destination := source
    And,            // destination := destination AND source
    Or,             // destination := destination OR source
    InvertedSource, // destination := NOT source
};

// What a text is drawn with: the font, its colour, its opaque background (none while invalid) and
// its turn counter-clockwise in tenths of a degree.
struct TextStyle {
    QFont font;
    QColor colour;
    QColor background;
    int angleTenths = 0;
};

// The pixels of a picture that are not its key colour, as runs along its rows: a small shape
// copied many times a frame without a test of every pixel.
struct Sprite {
    struct Run {
        int x;
        int y;
        QVector<QRgb> pixels;
    };
    QVector<Run> runs;
};
Sprite spriteOf(const QImage &picture, QRgb key);

class Raster {
public:
    // The picture must have the device size of the drawing at the scale (deviceSize()).
    Raster(QImage &picture, double scale);

    double scale() const { return scale_; }
    // The first device pixel of the logical coordinate (the one whose centre lies at or after it).
    static int devicePixel(int logical, double scale);
    static QSize deviceSize(QSize logical, double scale);

    // The picture is the given one, at this scale its sharper variant where it has one (a
    // drawing that starts from a picture).
    void startFrom(const QImage &picture);
    void fill(QRgb colour);
    // The box (x1, y1)-(x2, y2) with exclusive right and bottom edges, corners swapped as needed,
    // whose corners are quarter ellipses with the radii (0 for a rectangle): filled, or outlined
    // with a pen of the width.
    void fillBox(int x1, int y1, int x2, int y2, double rx, double ry, QRgb colour);
    void outlineBox(int x1, int y1, int x2, int y2, double rx, double ry, int penWidth,
                    QRgb colour);
    void fillPolygon(const QVector<QPoint> &points, QRgb colour);
    // A line that leaves its end point unpainted at width 1, with round caps when wider.
    void line(QPoint from, QPoint to, int width, QRgb colour);
    void setPixel(int x, int y, QRgb colour);
    // Text with the top-left corner of its cell at (x, y).
    void text(int x, int y, const TextStyle &style, const QString &text);
    // A bitmap of logical size, on a denser picture its sharper variant where it has one, brought
    // to the device size; its colours are copied whole, alpha dropped.
    void blitBitmap(int x, int y, const QImage &bitmap, CopyMode mode);
    // Another drawing's picture at this scale, covering the logical rectangle.
    void blitPicture(const QRect &logical, const QImage &picture, CopyMode mode);
    // A bitmap stretched to the rectangle, smoothly, alpha dropped.
    void stretchBitmap(const QRect &target, const QImage &bitmap);
    // A picture with transparent parts laid over what is drawn (source over).
    void drawTransparent(int x, int y, const QImage &picture);
    // A sprite made from a drawing's picture at this scale, its corner at the logical point.
    void blitSprite(QPoint logical, const Sprite &sprite);
    // A routine drawing with a painter in logical coordinates.
    void paint(const std::function<void(QPainter &)> &routine);

private:
    QRect deviceRect(const QRect &logical) const;

    QImage &picture_;
    double scale_;
};

// Text metrics as the pictures draw them: logical, at 96 dpi, on every screen.
QFontMetrics textMetrics(const QFont &font);

} // namespace platform
