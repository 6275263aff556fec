#include "platform/Raster.h"

#include "platform/Resources.h"
#include "platform/ScaledPictures.h"
#include "platform/ScreenText.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace platform {
namespace {

constexpr QRgb opaqueAlpha = 0xff000000u;

QRgb rgbOf(const QColor &color) {
    return color.rgb() | opaqueAlpha;
}

// The writable rows of a picture for one drawing operation: the picture is detached once, not
// at every row. Made from the picture where a drawing helper takes it.
class Pixels {
public:
    Pixels(QImage &image) // NOLINT(google-explicit-constructor): stands in for the picture
        : bits_(image.bits()), stride_(image.bytesPerLine()), width_(image.width()),
          height_(image.height()) {}
    int width() const { return width_; }
    int height() const { return height_; }
    QRect rect() const { return QRect(0, 0, width_, height_); }
    uchar *scanLine(int y) const { return bits_ + qsizetype(y) * stride_; }

private:
    uchar *bits_;
    qsizetype stride_;
    int width_;
    int height_;
};

// The number of device pixels a line or border of `logical` pixels takes at a scale: the same
// everywhere on the picture, so that lines of one width look alike wherever they fall, and never
// more than the logical pixels cover, so that no cell between two lines loses its inside.
int deviceWidth(int logical, double scale) {
    return std::max(1, static_cast<int>(std::floor(logical * scale)));
}

// Pixel columns from..to (inclusive) of one row.
struct Span {
    int from;
    int to;
};

// Pixel i belongs to a shape when its centre i + 0.5 lies in [left, right].
std::optional<Span> pixelsBetween(double left, double right) {
    const Span span{static_cast<int>(std::ceil(left - 0.5)),
                    static_cast<int>(std::floor(right - 0.5))};
    if (span.from > span.to)
        return std::nullopt;
    return span;
}

void fillSpan(Pixels image, int y, Span span, QRgb color) {
    if (y < 0 || y >= image.height())
        return;
    const int from = std::max(span.from, 0);
    const int to = std::min(span.to, image.width() - 1);
    if (from > to)
        return;
    auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
    std::fill(row + from, row + to + 1, color);
}

// The rows of a shape that can show on the image.
std::pair<int, int> visibleRows(Pixels image, double top, double bottom) {
    return {std::max(0, static_cast<int>(std::floor(top))),
            std::min(image.height() - 1, static_cast<int>(std::ceil(bottom)))};
}

// Rectangles, round rectangles and ellipses are one shape: a box whose corners are quarter
// ellipses with radii rx, ry (0 for a rectangle, half the box for an ellipse). Growing the box
// grows the corners with it, which gives the outer and inner edge of a wide outline.
struct RoundedBox {
    double left;
    double top;
    double right;
    double bottom;
    double rx;
    double ry;

    // The box on a picture `by` times as dense. Its right and bottom edges move in by a hair,
    // so that a pixel centre lying on them belongs to the next shape only, as at 1x.
    RoundedBox scaled(double by) const {
        if (by == 1)
            return *this;
        constexpr double hair = 1e-9;
        return {left * by, top * by, right * by - hair, bottom * by - hair, rx * by, ry * by};
    }

    bool rounded() const { return rx > 0 && ry > 0; }

    RoundedBox grown(double by) const {
        return {left - by,
                top - by,
                right + by,
                bottom + by,
                rounded() ? std::max(rx + by, 0.0) : 0.0,
                rounded() ? std::max(ry + by, 0.0) : 0.0};
    }

    std::optional<Span> rowSpan(int y) const {
        const double centre = y + 0.5;
        if (centre < top || centre > bottom)
            return std::nullopt;
        return pixelsBetween(left + cornerInset(centre), right - cornerInset(centre));
    }

private:
    // How far a corner's curve lies inside the straight side at the height of a row centre.
    double cornerInset(double centre) const {
        if (!rounded())
            return 0;
        double dy = 0;
        if (centre < top + ry)
            dy = top + ry - centre;
        else if (centre > bottom - ry)
            dy = centre - (bottom - ry);
        const double t = dy / ry;
        return rx * (1 - std::sqrt(std::max(0.0, 1 - t * t)));
    }
};

// The box (x1, y1)-(x2, y2) with exclusive right and bottom edges, corners swapped as needed.
RoundedBox boxOf(int x1, int y1, int x2, int y2, double rx, double ry) {
    const auto [left, right] = std::minmax(x1, x2);
    const auto [top, bottom] = std::minmax(y1, y2);
    return {double(left),
            double(top),
            double(right),
            double(bottom),
            std::min(rx, (right - left) / 2.0),
            std::min(ry, (bottom - top) / 2.0)};
}

// The pixels of a box without rounded corners: those whose centres lie inside it.
std::optional<QRect> pixelsOf(const RoundedBox &box) {
    const auto columns = pixelsBetween(box.left, box.right);
    const auto rows = pixelsBetween(box.top, box.bottom);
    if (!columns || !rows)
        return std::nullopt;
    return QRect(QPoint(columns->from, rows->from), QPoint(columns->to, rows->to));
}

void fillPixels(Pixels image, const QRect &pixels, QRgb color) {
    const QRect area = pixels.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        std::fill(row + area.left(), row + area.right() + 1, color);
    }
}

void fillBoxPixels(Pixels image, const RoundedBox &box, QRgb color) {
    if (!box.rounded()) {
        if (const auto pixels = pixelsOf(box))
            fillPixels(image, *pixels, color);
        return;
    }
    const auto [firstRow, lastRow] = visibleRows(image, box.top, box.bottom);
    for (int y = firstRow; y <= lastRow; ++y)
        if (const auto span = box.rowSpan(y))
            fillSpan(image, y, *span, color);
}

// A rectangle's outline: the bands of the outer rectangle around the hole, whole rows above
// and below it, the sides beside it.
void outlineRectangle(Pixels image, const QRect &outside, const QRect &hole, QRgb color) {
    fillPixels(
        image,
        QRect(QPoint(outside.left(), outside.top()), QPoint(outside.right(), hole.top() - 1)),
        color);
    fillPixels(
        image,
        QRect(QPoint(outside.left(), hole.bottom() + 1), QPoint(outside.right(), outside.bottom())),
        color);
    fillPixels(image,
               QRect(QPoint(outside.left(), hole.top()), QPoint(hole.left() - 1, hole.bottom())),
               color);
    fillPixels(image,
               QRect(QPoint(hole.right() + 1, hole.top()), QPoint(outside.right(), hole.bottom())),
               color);
}

// The 1-pixel border lies just inside the box edge; a wide pen adds width/2 pixels outside
// and (width-1)/2 inside it. `scale` takes the logical box to the image's pixels.
void outlineBoxPixels(Pixels image, const RoundedBox &box, int penWidth, double scale, QRgb color) {
    const RoundedBox outer = box.grown(penWidth / 2).scaled(scale);
    const RoundedBox inner = box.grown(-(1 + (penWidth - 1) / 2)).scaled(scale);
    if (!outer.rounded()) {
        const auto outside = pixelsOf(outer);
        // On a denser picture every side is equally wide, wherever the box falls.
        const int side = deviceWidth(penWidth, scale);
        auto hole = pixelsOf(inner);
        if (scale != 1 && outside) {
            const QRect evenHole = outside->adjusted(side, side, -side, -side);
            hole = evenHole.isValid() ? std::optional<QRect>(evenHole) : std::nullopt;
        }
        if (outside && hole)
            outlineRectangle(image, *outside, *hole, color);
        else if (outside)
            fillPixels(image, *outside, color);
        return;
    }
    const auto [firstRow, lastRow] = visibleRows(image, outer.top, outer.bottom);
    for (int y = firstRow; y <= lastRow; ++y) {
        const auto outside = outer.rowSpan(y);
        if (!outside)
            continue;
        const auto hole = inner.rowSpan(y);
        if (!hole) {
            fillSpan(image, y, *outside, color);
            continue;
        }
        fillSpan(image, y, {outside->from, std::min(hole->from, outside->to + 1) - 1}, color);
        fillSpan(image, y, {std::max(hole->to, outside->from - 1) + 1, outside->to}, color);
    }
}

void setPixelClipped(Pixels image, int x, int y, QRgb color) {
    if (image.rect().contains(x, y))
        reinterpret_cast<QRgb *>(image.scanLine(y))[x] = color;
}

// Bresenham from `from` towards `to`, leaving `to` itself unpainted.
void thinLinePixels(Pixels image, QPoint from, QPoint to, QRgb color) {
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int stepX = from.x() < to.x() ? 1 : -1;
    const int stepY = from.y() < to.y() ? 1 : -1;
    int error = dx + dy;
    QPoint at = from;
    while (at != to) {
        setPixelClipped(image, at.x(), at.y(), color);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            at.rx() += stepX;
        }
        if (twice <= dx) {
            error += dx;
            at.ry() += stepY;
        }
    }
}

// The same 1-pixel line on a picture `scale` times as dense: along the main axis it covers the
// logical pixels from the start up to the end, across it deviceWidth(1) pixels from the first
// device pixel of the logical one on the path, so it is as heavy as the 1x line everywhere and
// as smooth as the device allows.
void scaledThinLine(Pixels image, QPoint from, QPoint to, double scale, QRgb color) {
    if (from == to)
        return;
    const bool steep = std::abs(to.y() - from.y()) > std::abs(to.x() - from.x());
    const auto along = [steep](QPoint p) { return steep ? p.y() : p.x(); };
    const auto across = [steep](QPoint p) { return steep ? p.x() : p.y(); };
    const int m0 = along(from), m1 = along(to);
    const int n0 = across(from), n1 = across(to);
    const double low = (m1 > m0 ? m0 : m1 + 1) * scale;
    const double high = (m1 > m0 ? m1 : m0 + 1) * scale;
    const int limit = steep ? image.height() : image.width();
    const int first = std::max(0, static_cast<int>(std::ceil(low - 0.5)));
    const int width = deviceWidth(1, scale);
    for (int i = first; i < limit && i + 0.5 < high; ++i) {
        const double t = ((i + 0.5) / scale - (m0 + 0.5)) / (m1 - m0);
        const double centre = (n0 + 0.5 + t * (n1 - n0)) * scale;
        const int start = static_cast<int>(std::ceil(centre - scale / 2 - 0.5));
        for (int j = start; j < start + width; ++j)
            setPixelClipped(image, steep ? j : i, steep ? i : j, color);
    }
}

double squaredDistanceToSegment(double px, double py, double ax, double ay, double bx, double by) {
    const double vx = bx - ax;
    const double vy = by - ay;
    const double length2 = vx * vx + vy * vy;
    const double t =
        length2 > 0 ? std::clamp(((px - ax) * vx + (py - ay) * vy) / length2, 0.0, 1.0) : 0.0;
    const double dx = px - (ax + t * vx);
    const double dy = py - (ay + t * vy);
    return dx * dx + dy * dy;
}

// A wide line with round caps: every pixel whose centre lies closer than width/2 to the path.
// An odd width puts the path through pixel centres, an even one along pixel edges, so that a
// line through pixel k covers k - width/2 .. k + (width-1)/2. `scale` takes logical
// coordinates to the image's pixels.
void wideLinePixels(Pixels image, QPoint from, QPoint to, int width, double scale, QRgb color) {
    const double shift = width % 2 ? 0.5 : 0.0;
    const double ax = (from.x() + shift) * scale, ay = (from.y() + shift) * scale;
    const double bx = (to.x() + shift) * scale, by = (to.y() + shift) * scale;
    const double radius = width * scale / 2.0;
    const int reach = width / 2 + 1;
    const auto firstPixel = [scale](int logical) {
        return static_cast<int>(std::floor(logical * scale));
    };
    const auto lastPixel = [scale](int logical) {
        return static_cast<int>(std::ceil((logical + 1) * scale)) - 1;
    };
    const int left = std::max(0, firstPixel(std::min(from.x(), to.x()) - reach));
    const int right = std::min(image.width() - 1, lastPixel(std::max(from.x(), to.x()) + reach));
    const int top = std::max(0, firstPixel(std::min(from.y(), to.y()) - reach));
    const int bottom = std::min(image.height() - 1, lastPixel(std::max(from.y(), to.y()) + reach));
    for (int y = top; y <= bottom; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = left; x <= right; ++x)
            if (squaredDistanceToSegment(x + 0.5, y + 0.5, ax, ay, bx, by) < radius * radius)
                row[x] = color;
    }
}

// Even-odd fill of the pixels whose centres lie inside the polygon, its corners `scale` times
// their logical coordinates.
void fillPolygonPixels(Pixels image, const QVector<QPoint> &logical, double scale, QRgb color) {
    QVector<QPointF> points;
    points.reserve(logical.size());
    for (const QPoint &point : logical)
        points.append(QPointF(point) * scale);
    const auto [lowest, highest] = std::minmax_element(
        points.begin(), points.end(), [](QPointF a, QPointF b) { return a.y() < b.y(); });
    const auto [firstRow, lastRow] = visibleRows(image, lowest->y(), highest->y());
    QVector<double> crossings;
    for (int y = firstRow; y <= lastRow; ++y) {
        const double centre = y + 0.5;
        crossings.clear();
        for (qsizetype i = 0; i < points.size(); ++i) {
            const QPointF a = points[i];
            const QPointF b = points[(i + 1) % points.size()];
            if ((a.y() <= centre) != (b.y() <= centre))
                crossings.append(a.x() + (centre - a.y()) * (b.x() - a.x()) / (b.y() - a.y()));
        }
        std::sort(crossings.begin(), crossings.end());
        for (qsizetype i = 0; i + 1 < crossings.size(); i += 2)
            if (const auto span = pixelsBetween(crossings[i], crossings[i + 1]))
                fillSpan(image, y, *span, color);
    }
}

QRgb combine(CopyMode mode, QRgb destination, QRgb source) {
    switch (mode) {
    case CopyMode::Copy:
        return source;
    case CopyMode::And:
        return destination & source;
    case CopyMode::Or:
        return destination | source;
    case CopyMode::InvertedSource:
        return ~source;
    }
    return source;
}

// Copies rows of an opaque bitmap with its top-left corner at `at`, combining by the mode.
void blitPixels(Pixels image, QPoint at, const QImage &source, CopyMode mode) {
    const int x = at.x();
    const int y = at.y();
    const QRect area = QRect(x, y, source.width(), source.height()).intersected(image.rect());
    for (int row = area.top(); row <= area.bottom(); ++row) {
        const auto *from = reinterpret_cast<const QRgb *>(source.constScanLine(row - y));
        auto *to = reinterpret_cast<QRgb *>(image.scanLine(row));
        const int firstSourceColumn = area.left() - x;
        if (mode == CopyMode::Copy) {
            // Tiles are copied many times a frame: a plain row copy.
            std::copy_n(from + firstSourceColumn, area.width(), to + area.left());
            continue;
        }
        for (int column = area.left(); column <= area.right(); ++column)
            to[column] = combine(mode, to[column], from[column - x]) | opaqueAlpha;
    }
}

// The text cell is measured as the 1x picture measures it, so that every scale covers the same
// logical cell.
void drawTextWithPainter(QImage &picture, int x, int y, const TextStyle &style,
                         const QString &text) {
    const QFontMetrics metrics = textMetrics(style.font);
    QPainter painter(&picture);
    painter.translate(x, y);
    painter.rotate(-style.angleTenths / 10.0);
    if (style.background.isValid())
        painter.fillRect(QRect(0, 0, metrics.horizontalAdvance(text), metrics.height()),
                         style.background);
    painter.setFont(style.font);
    painter.setPen(style.colour);
    painter.drawText(QPoint(0, metrics.ascent()), text);
}

} // namespace

Sprite spriteOf(const QImage &picture, QRgb key) {
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    Sprite sprite;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width();) {
            if ((row[x] | opaqueAlpha) == (key | opaqueAlpha)) {
                ++x;
                continue;
            }
            Sprite::Run run{x, y, {}};
            for (; x < pixels.width() && (row[x] | opaqueAlpha) != (key | opaqueAlpha); ++x)
                run.pixels.append(row[x] | opaqueAlpha);
            sprite.runs.append(run);
        }
    }
    return sprite;
}

QFontMetrics textMetrics(const QFont &font) {
    static const QImage device(1, 1, QImage::Format_RGB32);
    return QFontMetrics(font, &device);
}

Raster::Raster(QImage &picture, double scale) : picture_(picture), scale_(scale) {}

int Raster::devicePixel(int logical, double scale) {
    return static_cast<int>(std::ceil(logical * scale - 0.5));
}

QSize Raster::deviceSize(QSize logical, double scale) {
    return QSize(devicePixel(logical.width(), scale), devicePixel(logical.height(), scale));
}

QRect Raster::deviceRect(const QRect &logical) const {
    return QRect(QPoint(devicePixel(logical.left(), scale_), devicePixel(logical.top(), scale_)),
                 QPoint(devicePixel(logical.right() + 1, scale_) - 1,
                        devicePixel(logical.bottom() + 1, scale_) - 1));
}

void Raster::startFrom(const QImage &picture) {
    if (scale_ == 1)
        picture_ = picture.convertToFormat(QImage::Format_RGB32);
    else
        picture_ = pictureAtScale(picture, scale_, deviceSize(picture.size(), scale_));
    picture_.setDevicePixelRatio(scale_);
}

void Raster::fill(QRgb colour) {
    picture_.fill(colour);
}

void Raster::fillBox(int x1, int y1, int x2, int y2, double rx, double ry, QRgb colour) {
    fillBoxPixels(picture_, boxOf(x1, y1, x2, y2, rx, ry).scaled(scale_), colour);
}

void Raster::outlineBox(int x1, int y1, int x2, int y2, double rx, double ry, int penWidth,
                        QRgb colour) {
    outlineBoxPixels(picture_, boxOf(x1, y1, x2, y2, rx, ry), penWidth, scale_, colour);
}

void Raster::fillPolygon(const QVector<QPoint> &points, QRgb colour) {
    fillPolygonPixels(picture_, points, scale_, colour);
}

void Raster::line(QPoint from, QPoint to, int width, QRgb colour) {
    if (width > 1)
        wideLinePixels(picture_, from, to, width, scale_, colour);
    else if (scale_ == 1)
        thinLinePixels(picture_, from, to, colour);
    else
        scaledThinLine(picture_, from, to, scale_, colour);
}

void Raster::setPixel(int x, int y, QRgb colour) {
    if (scale_ == 1)
        setPixelClipped(picture_, x, y, colour);
    else
        fillBoxPixels(picture_,
                      RoundedBox{double(x), double(y), x + 1.0, y + 1.0, 0, 0}.scaled(scale_),
                      colour);
}

// On a denser picture straight text is blended from a kept rendering: its glyphs are beyond
// Qt's glyph cache there.
void Raster::text(int x, int y, const TextStyle &style, const QString &text) {
    if (scale_ == 1 || style.angleTenths != 0) {
        drawTextWithPainter(picture_, x, y, style, text);
        return;
    }
    const QFontMetrics metrics = textMetrics(style.font);
    if (style.background.isValid())
        fillBoxPixels(picture_,
                      boxOf(x, y, x + metrics.horizontalAdvance(text), y + metrics.height(), 0, 0)
                          .scaled(scale_),
                      rgbOf(style.background));
    blendText(picture_, {devicePixel(x, scale_), devicePixel(y, scale_)}, style.font,
              metrics.ascent(), text, style.colour, scale_);
}

void Raster::blitBitmap(int x, int y, const QImage &bitmap, CopyMode mode) {
    if (scale_ == 1) {
        blitPixels(picture_, {x, y}, opaqueCopyOf(bitmap), mode);
        return;
    }
    const QRect target = deviceRect(QRect(QPoint(x, y), bitmap.size()));
    blitPixels(picture_, target.topLeft(), tileAtScale(bitmap, scale_, target.size()), mode);
}

void Raster::blitPicture(const QRect &logical, const QImage &picture, CopyMode mode) {
    const QRect target = deviceRect(logical);
    blitPixels(picture_, target.topLeft(), fittedTo(picture, target.size()), mode);
}

void Raster::stretchBitmap(const QRect &target, const QImage &bitmap) {
    QPainter painter(&picture_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target.normalized(), opaqueCopyOf(pictureAtRatio(bitmap, scale_)));
}

void Raster::drawTransparent(int x, int y, const QImage &picture) {
    QPainter painter(&picture_);
    painter.drawImage(x, y, pictureAtRatio(picture, scale_));
}

void Raster::blitSprite(QPoint logical, const Sprite &sprite) {
    Pixels pixels(picture_);
    const int left = devicePixel(logical.x(), scale_);
    const int top = devicePixel(logical.y(), scale_);
    for (const Sprite::Run &run : sprite.runs) {
        const int y = top + run.y;
        if (y < 0 || y >= pixels.height())
            continue;
        const int from = std::max(0, -(left + run.x));
        const int to = std::min<int>(run.pixels.size(), pixels.width() - (left + run.x));
        if (from >= to)
            continue;
        auto *line = reinterpret_cast<QRgb *>(pixels.scanLine(y));
        std::copy(run.pixels.begin() + from, run.pixels.begin() + to, line + left + run.x + from);
    }
}

void Raster::paint(const std::function<void(QPainter &)> &routine) {
    QPainter painter(&picture_);
    routine(painter);
}

} // namespace platform
