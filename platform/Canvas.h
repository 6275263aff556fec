#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>
#include <functional>

class QPainter;

// A drawing surface over a QImage with the semantics of the classic device interface that the
// puzzles were written for:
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
// On a high-density screen a canvas keeps two pictures: the model at 1x, which pixel reads, row
// access and hit tests use, and the screen picture at the device pixel ratio, which the paint
// box shows. Every operation draws into both, the second one at device resolution with the same
// logical coordinates, so the screen is sharp while every read sees exactly the 1x drawing.
namespace platform {

enum class PenStyle { Solid, Clear };
enum class BrushStyle { Solid, Clear };

// How a bitmap combines with what is already there.
enum class CopyMode {
    Copy,           // destination := source
    And,            // destination := destination AND source
    Or,             // destination := destination OR source
    InvertedSource, // destination := NOT source
};

class Canvas {
public:
    // A 32-bit canvas of the given size, filled white, at the default ratio.
    Canvas(int width, int height);
    Canvas(int width, int height, double ratio);
    // A picture's canvas; its screen picture is the picture's 2x variant where one exists.
    explicit Canvas(QImage image);

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    // The 1x model: what pixel reads and hit tests see. Drawing straight into it leaves the
    // screen picture alone; paint() draws into both.
    const QImage &image() const { return image_; }
    QImage &image() {
        prepareToDraw();
        return image_;
    }

    // The device pixel ratio the screen picture is drawn at.
    double ratio() const { return ratio_; }
    // A new ratio: the screen picture is the model enlarged until the next paint draws it anew.
    void setRatio(double ratio);
    // What the screen shows: the device-resolution picture with its device pixel ratio set, or
    // the model itself at ratio 1.
    const QImage &screenImage() const { return ratio_ == 1 ? image_ : screen_; }
    QImage &screenImage() {
        prepareToDraw();
        return ratio_ == 1 ? image_ : screen_;
    }
    // The first device pixel of the logical coordinate (the one whose centre lies at or after it).
    int devicePixel(int logical) const;

    // The ratio new canvases take: the scope's while a RatioScope lives (a paint box paints
    // under one), otherwise the highest ratio of the application's screens.
    static double defaultRatio();
    class RatioScope {
    public:
        explicit RatioScope(double ratio);
        ~RatioScope();
        RatioScope(const RatioScope &) = delete;
        RatioScope &operator=(const RatioScope &) = delete;

    private:
        double outer_;
    };

    // Runs a painter routine on the model and then on the screen picture (whose painter maps
    // logical coordinates to device pixels), for drawing the canvas's own operations lack.
    void paint(const std::function<void(QPainter &)> &routine);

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

    // A bitmap's screen picture is its 2x variant where it has one, otherwise it is enlarged.
    void draw(int x, int y, const QImage &bitmap, CopyMode mode = CopyMode::Copy);
    void draw(int x, int y, const Canvas &source, CopyMode mode = CopyMode::Copy);
    void stretchDraw(const QRect &target, const QImage &bitmap);
    // A picture with transparent parts laid over what is drawn (source over), unlike draw(),
    // which copies a bitmap's colours whole.
    void drawTransparent(int x, int y, const QImage &picture);

    QColor pixel(int x, int y) const; // black outside the canvas
    void setPixel(int x, int y, const QColor &color);

private:
    bool hasScreen() const { return ratio_ != 1; }
    // Before drawing: a picture still shown elsewhere (a paint box holds the last frame) is
    // continued in the spare picture of the frame before, not copied into fresh memory.
    void prepareToDraw(bool overwritesAll = false);
    QRect deviceRect(const QRect &logical) const;
    void blitOnScreen(const QRect &logical, const QImage &source, CopyMode mode);
    void drawTextOn(QImage &image, int x, int y, const QString &text) const;
    void blendTextOnScreen(int x, int y, const QString &text);

    QImage image_;
    double ratio_ = 1;
    QImage screen_; // null at ratio 1
    QImage spareImage_;
    QImage spareScreen_;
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
