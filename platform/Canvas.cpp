/*
 * Canvas records each drawing operation as a Step closure in a Drawing shared through a
 * shared_ptr, and draws a picture only when one is asked for, replaying onto it the steps it has
 * not yet seen. Pen, brush and font settings live in the Canvas and are copied into each step when
 * it is recorded, so later setter calls leave earlier steps alone. add() copies a Drawing that is
 * still shared before changing it, and caps the step list; startOver() drops all steps before an
 * operation that covers every pixel. Pictures per scale and keyed sprites sit in short lists,
 * newest first, and the last entry is dropped once three are kept.
 */
#include "platform/Canvas.h"

#include "platform/Memory.h"
#include "platform/Resources.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <utility>
#include <vector>

namespace platform {
namespace {

// OR-ing this in makes every colour a step stores fully opaque, whatever alpha the QColor had.
constexpr QRgb opaqueAlpha = 0xff000000u;

QRgb rgbOf(const QColor &color) {
    return color.rgb() | opaqueAlpha;
}

// A canvas drawn on without ever being covered whole would keep its steps without end: past
// this many its pictures stand in for them.
constexpr std::size_t MostSteps = 20000;
// Pictures kept per drawing: the model, the screen's, and one for a window between two screens.
constexpr std::size_t MostPictures = 3;

// The pixels of the box (x1, y1)-(x2, y2) with exclusive right and bottom edges.
QRect pixelsOfBox(int x1, int y1, int x2, int y2) {
    // Either corner order gives the same pixels: (10,10)-(0,0) becomes left/top 0, right/bottom 9,
    // a 10x10 rect.
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                 QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
}

} // namespace

// Shared by every Canvas copy, and by steps of other canvases that draw this one, until add() or
// startOver() detaches it.
struct Canvas::Drawing {
    struct Picture {
        double scale;
        QImage image;
        // Doubles as the index of the next step to replay onto this picture.
        std::size_t drawn; // steps drawn on it
    };

    struct KeptSprite {
        double scale;
        QRgb key;
        Sprite sprite;
    };

    std::vector<Step> steps;
    std::list<Picture> pictures;
    std::list<KeptSprite> sprites; // of a drawing copied as a shape, made once per scale

    // A hit does not move the entry to the front, so eviction drops the oldest one inserted, not
    // the least used. A miss builds the sprite from pictureAt(), which first brings that picture
    // up to date.
    const Sprite &spriteAt(double scale, QRgb key, QSize size) {
        for (const KeptSprite &kept : sprites)
            if (kept.scale == scale && kept.key == key)
                return kept.sprite;
        if (sprites.size() >= MostPictures)
            sprites.pop_back();
        return sprites.insert(sprites.begin(), {scale, key, spriteOf(pictureAt(scale, size), key)})
            ->sprite;
    }

    // On a miss, a blank device-sized image is made with drawn 0, so the replay below draws every
    // step on it, starting with the one that covers the whole canvas.
    const QImage &pictureAt(double scale, QSize size) {
        auto found = std::find_if(pictures.begin(), pictures.end(),
                                  [scale](const Picture &p) { return p.scale == scale; });
        if (found == pictures.end()) {
            if (pictures.size() >= MostPictures)
                pictures.pop_back();
            QImage image = largeImage(Raster::deviceSize(size, scale), QImage::Format_RGB32);
            image.setDevicePixelRatio(scale);
            found = pictures.insert(pictures.begin(), Picture{scale, std::move(image), 0});
        }
        Raster raster(found->image, scale);
        for (; found->drawn < steps.size(); ++found->drawn)
            steps[found->drawn](raster);
        return found->image;
    }

    // The steps are drawn anew on the pictures' memory.
    void restart(Step first) {
        // Sprites show the old content. Pictures keep their images, and only their counters go
        // back to 0, so the next replay paints over the same memory.
        sprites.clear();
        steps.clear();
        steps.push_back(std::move(first));
        for (Picture &picture : pictures)
            picture.drawn = 0;
    }
};

Canvas::Canvas(int width, int height)
    : size_(width, height), drawing_(std::make_shared<Drawing>()) {
    // Opaque white as the first step, so every picture starts fully covered.
    drawing_->steps.push_back([](Raster &raster) { raster.fill(0xffffffffu); });
}

Canvas::Canvas(const QImage &picture)
    : size_(picture.size()), drawing_(std::make_shared<Drawing>()) {
    // The picture is captured by value, so each later replay at a new scale starts from it again.
    drawing_->steps.push_back([picture](Raster &raster) { raster.startFrom(picture); });
}

Canvas Canvas::fromResource(const QString &name) {
    // The decoded image sets the size. Then the first step is swapped for one that moves this
    // image into the first picture drawn and leaves it null. Any later replay finds it null and
    // decodes the resource again.
    auto decoded = std::make_shared<QImage>(loadPicture(name));
    Canvas canvas(decoded->width(), decoded->height());
    canvas.drawing_->steps.front() = [name, decoded](Raster &raster) {
        raster.startFrom(decoded->isNull() ? loadPicture(name) : std::exchange(*decoded, {}));
    };
    return canvas;
}

// Every field but spare_ is copied. Both canvases then hold drawing_, so the next add() on either
// one clones it first.
Canvas::Canvas(const Canvas &other)
    : size_(other.size_), drawing_(other.drawing_), penColor_(other.penColor_),
      penWidth_(other.penWidth_), penStyle_(other.penStyle_), brushColor_(other.brushColor_),
      brushStyle_(other.brushStyle_), fontName_(other.fontName_), fontSize_(other.fontSize_),
      bold_(other.bold_), italic_(other.italic_), underline_(other.underline_),
      fontColor_(other.fontColor_), angleTenths_(other.angleTenths_), penPos_(other.penPos_) {}

Canvas &Canvas::operator=(const Canvas &other) {
    if (this != &other) {
        // Copy, then move-assign: the defaulted move also replaces spare_ with the copy's empty
        // one.
        Canvas copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Canvas::~Canvas() = default;

QImage Canvas::picture(double scale) const {
    return drawing_->pictureAt(scale, size_);
}

// The clone comes first, so the cap and the sprite clearing below touch only this canvas's own
// Drawing.
void Canvas::add(Step step) {
    // A drawing another canvas or a paint box still holds stays as it is.
    if (drawing_.use_count() > 1)
        drawing_ = std::make_shared<Drawing>(*drawing_);
    // drawnSoFar() is evaluated before restart() clears the steps, so it still captures pictures
    // brought up to date with all of them.
    if (drawing_->steps.size() >= MostSteps)
        drawing_->restart(drawnSoFar());
    drawing_->sprites.clear();
    drawing_->steps.push_back(std::move(step));
}

// A step that draws the pictures drawn so far, each at its scale; at another scale, which only a
// window moved on meanwhile asks for, the model enlarged.
Canvas::Step Canvas::drawnSoFar() const {
    // The 1x model always comes first as the fallback. If a window at 2x drew before, the pictures
    // are {2, 1}, and drawn becomes [1x, 2x, 1x].
    std::vector<QImage> drawn{image()};
    for (const Drawing::Picture &picture : drawing_->pictures)
        drawn.push_back(drawing_->pictureAt(picture.scale, size_));
    return [drawn, size = size_](Raster &raster) {
        const auto atScale = std::find_if(drawn.begin(), drawn.end(), [&raster](const QImage &p) {
            return p.devicePixelRatio() == raster.scale();
        });
        raster.blitPicture(QRect(QPoint(0, 0), size), atScale != drawn.end() ? *atScale : drawn[0],
                           CopyMode::Copy);
    };
}

// A spare with a use count of 1 is one that nothing else holds any more, so its picture memory is
// reused. The drawing being replaced becomes the new spare. Without sharing, the Drawing restarts
// in place.
void Canvas::startOver(Step step) {
    if (drawing_.use_count() > 1) {
        std::shared_ptr<Drawing> next =
            spare_ && spare_.use_count() == 1 ? std::move(spare_) : std::make_shared<Drawing>();
        spare_ = std::exchange(drawing_, std::move(next));
    }
    drawing_->restart(std::move(step));
}

bool Canvas::coversAll(const QRect &logical) const {
    return logical.contains(QRect(QPoint(0, 0), size_));
}

void Canvas::paint(std::function<void(QPainter &)> routine) {
    add([routine = std::move(routine)](Raster &raster) { raster.paint(routine); });
}

void Canvas::setPenColor(const QColor &color) {
    penColor_ = color;
}

void Canvas::setPenWidth(int width) {
    // Widths of 0 or below draw as 1.
    penWidth_ = std::max(width, 1);
}

void Canvas::setPenStyle(PenStyle style) {
    penStyle_ = style;
}

void Canvas::setBrushColor(const QColor &color) {
    brushColor_ = color;
}

void Canvas::setBrushStyle(BrushStyle style) {
    brushStyle_ = style;
}

void Canvas::setFontName(const QString &name) {
    fontName_ = name;
    angleTenths_ = 0;
}

void Canvas::setFontSize(int points) {
    fontSize_ = points;
    angleTenths_ = 0;
}

void Canvas::setFontBold(bool bold) {
    bold_ = bold;
    angleTenths_ = 0;
}

void Canvas::setFontItalic(bool italic) {
    italic_ = italic;
    angleTenths_ = 0;
}

void Canvas::setFontUnderline(bool underline) {
    underline_ = underline;
    angleTenths_ = 0;
}

void Canvas::setFontColor(const QColor &color) {
    fontColor_ = color;
}

void Canvas::setFontAngle(double degrees) {
    // Examples: 12.37 gives 123, and -0.05 gives 0.
    angleTenths_ = static_cast<int>(std::trunc(degrees * 10));
}

QFont Canvas::font() const {
    QFont font(fontName_);
    // Points at 96 dpi: 8 pt gives 10.67, rounded to 11 px, and 12 pt gives 16 px. A size of 0 or
    // less still gets 1 px.
    font.setPixelSize(std::max(1, qRound(fontSize_ * 96.0 / 72.0)));
    font.setBold(bold_);
    font.setItalic(italic_);
    font.setUnderline(underline_);
    // Grey antialiasing only: colour fringes would follow the picture wherever it is copied.
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

void Canvas::rectangle(int x1, int y1, int x2, int y2) {
    roundRect(x1, y1, x2, y2, 0, 0);
}

void Canvas::ellipse(int x1, int y1, int x2, int y2) {
    // Corner sizes equal to the box turn the rounded corners into a full ellipse.
    roundRect(x1, y1, x2, y2, std::abs(x2 - x1), std::abs(y2 - y1));
}

void Canvas::roundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight) {
    const double rx = std::abs(cornerWidth) / 2.0;
    const double ry = std::abs(cornerHeight) / 2.0;
    const bool filled = brushStyle_ == BrushStyle::Solid;
    const bool outlined = penStyle_ == PenStyle::Solid;
    // With both pen and brush clear, no step is recorded at all.
    if (!filled && !outlined)
        return;
    const QRgb brush = rgbOf(brushColor_);
    const QRgb pen = rgbOf(penColor_);
    const int width = penWidth_;
    Step step = [=](Raster &raster) {
        if (filled)
            raster.fillBox(x1, y1, x2, y2, rx, ry, brush);
        if (outlined)
            raster.outlineBox(x1, y1, x2, y2, rx, ry, width, pen);
    };
    // Only an unrounded solid fill that covers the canvas can drop the earlier steps. The outline
    // is drawn inside the same step, over that fill.
    if (filled && rx == 0 && ry == 0 && coversAll(pixelsOfBox(x1, y1, x2, y2)))
        startOver(std::move(step));
    else
        add(std::move(step));
}

void Canvas::fillRect(int x1, int y1, int x2, int y2) {
    const QRgb brush = rgbOf(brushColor_);
    Step step = [=](Raster &raster) { raster.fillBox(x1, y1, x2, y2, 0, 0, brush); };
    // Fills even while the brush style is clear.
    if (coversAll(pixelsOfBox(x1, y1, x2, y2)))
        startOver(std::move(step));
    else
        add(std::move(step));
}

void Canvas::fill(const QColor &color) {
    const QRgb colour = rgbOf(color);
    startOver([colour](Raster &raster) { raster.fill(colour); });
}

void Canvas::polygon(const QVector<QPoint> &points) {
    // Records nothing for an empty list.
    if (points.isEmpty())
        return;
    if (brushStyle_ == BrushStyle::Solid) {
        const QRgb brush = rgbOf(brushColor_);
        add([points, brush](Raster &raster) { raster.fillPolygon(points, brush); });
    }
    // Starting at the last point closes the shape. For A, B, C the edges drawn are CA, AB and BC.
    // The fill step is recorded first, so the outline lies over it, and the pen position is
    // restored afterwards.
    if (penStyle_ == PenStyle::Solid) {
        const QPoint start = penPos_;
        moveTo(points.last().x(), points.last().y());
        for (const QPoint &point : points)
            lineTo(point.x(), point.y());
        penPos_ = start;
    }
}

void Canvas::moveTo(int x, int y) {
    penPos_ = QPoint(x, y);
}

void Canvas::lineTo(int x, int y) {
    const QPoint from = penPos_;
    const QPoint to(x, y);
    if (penStyle_ == PenStyle::Solid) {
        const QRgb pen = rgbOf(penColor_);
        const int width = penWidth_;
        add([=](Raster &raster) { raster.line(from, to, width, pen); });
    }
    // The position moves even when the clear pen records no step.
    penPos_ = to;
}

void Canvas::textOut(int x, int y, const QString &text) {
    // An invalid QColor marks a clear brush. The font is fixed here, when the step is recorded.
    TextStyle style{font(), fontColor_,
                    brushStyle_ == BrushStyle::Solid ? QColor(rgbOf(brushColor_)) : QColor(),
                    angleTenths_};
    add([x, y, style = std::move(style), text](Raster &raster) { raster.text(x, y, style, text); });
}

int Canvas::textWidth(const QString &text) const {
    return textMetrics(font()).horizontalAdvance(text);
}

int Canvas::textHeight(const QString &) const {
    // The height comes from the font alone, the same for any text.
    return textMetrics(font()).height();
}

void Canvas::draw(int x, int y, const QImage &bitmap, CopyMode mode) {
    Step step = [x, y, bitmap, mode](Raster &raster) { raster.blitBitmap(x, y, bitmap, mode); };
    // Only an opaque copy that covers the canvas can drop the earlier steps. Other modes combine
    // with what lies below.
    if (mode == CopyMode::Copy && coversAll(QRect(QPoint(x, y), bitmap.size())))
        startOver(std::move(step));
    else
        add(std::move(step));
}

void Canvas::draw(int x, int y, const Canvas &source, CopyMode mode) {
    const QRect target(QPoint(x, y), source.size());
    // Holding the source's Drawing makes the source clone it before its next add(), so this step
    // keeps drawing the source as it was. The source is drawn at the same scale as the raster.
    Step step = [target, drawing = source.drawing_, mode](Raster &raster) {
        raster.blitPicture(target, drawing->pictureAt(raster.scale(), target.size()), mode);
    };
    if (mode == CopyMode::Copy && coversAll(target))
        startOver(std::move(step));
    else
        add(std::move(step));
}

void Canvas::drawKeyed(int x, int y, const Canvas &source, const QColor &key) {
    const QPoint corner(x, y);
    const QSize size = source.size();
    const QRgb keyColour = rgbOf(key);
    // Always added: the key-coloured pixels let the drawing below show through.
    add([corner, size, drawing = source.drawing_, keyColour](Raster &raster) {
        raster.blitSprite(corner, drawing->spriteAt(raster.scale(), keyColour, size));
    });
}

void Canvas::stretchDraw(const QRect &target, const QImage &bitmap) {
    add([target, bitmap](Raster &raster) { raster.stretchBitmap(target, bitmap); });
}

void Canvas::drawTransparent(int x, int y, const QImage &picture) {
    add([x, y, picture](Raster &raster) { raster.drawTransparent(x, y, picture); });
}

QColor Canvas::pixel(int x, int y) const {
    // Reading a pixel brings the 1x model up to date first, even when only a denser picture was
    // drawn before.
    const QImage &model = drawing_->pictureAt(1, size_);
    if (!model.rect().contains(x, y))
        return QColor(0, 0, 0);
    return QColor(model.pixel(x, y) | opaqueAlpha);
}

void Canvas::setPixel(int x, int y, const QColor &color) {
    const QRgb colour = rgbOf(color);
    add([x, y, colour](Raster &raster) { raster.setPixel(x, y, colour); });
}

} // namespace platform
