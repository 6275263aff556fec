#pragma once

#include "platform/Raster.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>
#include <functional>
#include <memory>

class QPainter;

// A drawing surface with the semantics of the classic device interface that the puzzles were
// written for:
// - Rectangle, Ellipse, RoundRect and FillRect exclude their right and bottom edges: (0,0)-(10,10)
//   covers pixels 0..9. Rectangle and Ellipse outline with the pen and fill with the brush.
// - LineTo draws from the current position and leaves its end point unpainted.
// - Text is drawn at its top-left corner; its background is opaque in the brush colour while the
//   brush is solid and transparent while the brush is clear.
// - Shapes are drawn without antialiasing, so colours read back by hit tests stay exact.
// - Font sizes are points at 96 dpi (12 pt = 16 px); font names go through the program's font
//   substitutions ("Verdana" shows in DejaVu Sans, "Arial" in Liberation Sans).
// A board is composed on a Canvas and copied to the screen in one step (see PaintBox).
//
// A canvas keeps the steps drawn on it since it was last covered whole and draws its pictures
// from them when they are asked for: picture(scale) for a screen of that density (the paint box
// asks for its screen's), image() for the 1x model that pixel reads and hit tests see. A picture
// once drawn is brought up to date with the steps drawn since, so a board shown at ratio 2 is
// drawn once, at 2, and at 1x only when something reads it. Copies share the steps.
namespace platform {

enum class PenStyle { Solid, Clear };
enum class BrushStyle { Solid, Clear };

class Canvas {
public:
    // A canvas of the given size, filled white.
    Canvas(int width, int height);
    // A canvas that starts as the picture; a denser picture of it starts from the picture's 2x
    // variant where it has one.
    explicit Canvas(const QImage &picture);
    // A canvas that starts as the embedded picture of that name. The picture decoded here is
    // handed to the first picture drawn; one drawn later decodes it anew, so that no second copy
    // of a large picture is kept beside the drawn one.
    static Canvas fromResource(const QString &name);
    Canvas(const Canvas &other);
    Canvas &operator=(const Canvas &other);
    Canvas(Canvas &&) noexcept = default;
    Canvas &operator=(Canvas &&) noexcept = default;
    ~Canvas();

    int width() const { return size_.width(); }
    int height() const { return size_.height(); }
    QSize size() const { return size_; }
    // The 1x picture: what pixel reads and hit tests see.
    QImage image() const { return picture(1); }
    // The picture drawn at a scale (device pixels per logical pixel), with that device pixel
    // ratio: the canvas as it is now, which later drawing does not change.
    QImage picture(double scale) const;

    // Runs a painter routine, in logical coordinates, on every picture drawn, for drawing the
    // canvas's own operations lack. The routine is kept and must not refer to what may change.
    void paint(std::function<void(QPainter &)> routine);

    // Pen: outlines and lines. Width > 1 draws a wide line centred on the path: across a line
    // through pixel k it covers k - width/2 .. k + (width-1)/2 (integer division, so the odd
    // pixel of an even width lies left of or above the path), with round caps that include the
    // end point. A shape outline keeps its 1-pixel border and adds width/2 pixels outside and
    // (width-1)/2 inside it, with square corners on rectangles.
    void setPenColor(const QColor &color);
    void setPenWidth(int width);
    void setPenStyle(PenStyle style);
    QColor penColor() const { return penColor_; }
    int penWidth() const { return penWidth_; }

    // Brush: shape interiors and the opaque text background.
    void setBrushColor(const QColor &color);
    void setBrushStyle(BrushStyle style);
    QColor brushColor() const { return brushColor_; }
    BrushStyle brushStyle() const { return brushStyle_; }

    // Font. Setting name, size or style drops a rotation set with setFontAngle.
    void setFontName(const QString &name);
    void setFontSize(int points);
    void setFontBold(bool bold);
    void setFontItalic(bool italic);
    void setFontUnderline(bool underline);
    void setFontColor(const QColor &color);
    // Text drawn afterwards is turned counter-clockwise by the angle about its start point;
    // the angle is kept in whole tenths of a degree, truncated toward zero.
    void setFontAngle(double degrees);
    int fontAngleTenths() const { return angleTenths_; }
    QString fontName() const { return fontName_; }
    int fontSize() const { return fontSize_; }
    QColor fontColor() const { return fontColor_; }
    QFont font() const; // the Qt font text is drawn with (pixel size set)

    void rectangle(int x1, int y1, int x2, int y2);
    void rectangle(const QRect &rect) {
        rectangle(rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1);
    }
    void ellipse(int x1, int y1, int x2, int y2);
    void roundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight);
    void fillRect(int x1, int y1, int x2, int y2); // brush colour only, no outline
    void fill(const QColor &color);                // the whole canvas
    void polygon(const QVector<QPoint> &points);   // outline with the pen, filled with the brush

    void moveTo(int x, int y);
    void lineTo(int x, int y);
    QPoint penPosition() const { return penPos_; }

    // (x, y) is the top-left corner of the text cell, textWidth x textHeight; the baseline lies
    // the font's ascent below it.
    void textOut(int x, int y, const QString &text);
    int textWidth(const QString &text) const;
    int textHeight(const QString &text) const;

    // A bitmap's denser picture is its 2x variant where it has one, otherwise it is enlarged.
    void draw(int x, int y, const QImage &bitmap, CopyMode mode = CopyMode::Copy);
    // Another canvas as it is now, drawn at each scale from its own steps.
    void draw(int x, int y, const Canvas &source, CopyMode mode = CopyMode::Copy);
    // Another canvas as it is now, leaving out its pixels of the key colour.
    void drawKeyed(int x, int y, const Canvas &source, const QColor &key);
    void stretchDraw(const QRect &target, const QImage &bitmap);
    // A picture with transparent parts laid over what is drawn (source over), unlike draw(),
    // which copies a bitmap's colours whole.
    void drawTransparent(int x, int y, const QImage &picture);

    QColor pixel(int x, int y) const; // black outside the canvas
    void setPixel(int x, int y, const QColor &color);

private:
    struct Drawing;
    using Step = std::function<void(Raster &)>;
    void add(Step step);
    // A step that covers the whole canvas: the steps before it are dropped.
    void startOver(Step step);
    Step drawnSoFar() const;
    bool coversAll(const QRect &logical) const;

    QSize size_;
    std::shared_ptr<Drawing> drawing_;
    // The drawing before, while something else (a paint box) still shows it: once released, its
    // pictures' memory takes the next drawing. Never copied with the canvas.
    std::shared_ptr<Drawing> spare_;
    QColor penColor_ = Qt::black;
    int penWidth_ = 1;
    PenStyle penStyle_ = PenStyle::Solid;
    QColor brushColor_ = Qt::white;
    BrushStyle brushStyle_ = BrushStyle::Solid;
    QString fontName_ = QStringLiteral("MS Sans Serif");
    int fontSize_ = 8;
    bool bold_ = false;
    bool italic_ = false;
    bool underline_ = false;
    QColor fontColor_ = Qt::black;
    int angleTenths_ = 0;
    QPoint penPos_;
};

} // namespace platform
