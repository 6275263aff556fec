#include "platform/Canvas.h"

#include "platform/Resources.h"
#include "platform/ScreenText.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <unordered_map>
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

void fillBox(Pixels image, const RoundedBox &box, QRgb color) {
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
void outlineBox(Pixels image, const RoundedBox &box, int penWidth, double scale, QRgb color) {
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
void thinLine(Pixels image, QPoint from, QPoint to, QRgb color) {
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
void wideLine(Pixels image, QPoint from, QPoint to, int width, double scale, QRgb color) {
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
void fillPolygon(Pixels image, const QVector<QPoint> &logical, double scale, QRgb color) {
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

// A bitmap's colours without its alpha: blits combine RGB only.
QImage opaqueCopyOf(const QImage &bitmap) {
    if (!bitmap.hasAlphaChannel())
        return bitmap.convertToFormat(QImage::Format_RGB32);
    QImage copy = bitmap.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < copy.height(); ++row) {
        auto *pixels = reinterpret_cast<QRgb *>(copy.scanLine(row));
        std::transform(pixels, pixels + copy.width(), pixels,
                       [](QRgb pixel) { return pixel | opaqueAlpha; });
    }
    copy.reinterpretAsFormat(QImage::Format_RGB32);
    return copy;
}

// Copies rows of an opaque bitmap with its top-left corner at `at`, combining by the mode.
void blit(Pixels image, QPoint at, const QImage &source, CopyMode mode) {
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

// A picture brought to a size in device pixels: taken as it is when it fits, otherwise by
// nearest neighbour, each pixel from the picture's pixel under its centre, so masks and key
// colours stay exact and a logical pixel covers the device pixels devicePixel() gives it.
QImage fittedTo(const QImage &picture, QSize size) {
    if (picture.size() == size || picture.isNull())
        return picture;
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    QImage fitted(size, QImage::Format_RGB32);
    const auto sourceIndex = [](int i, int from, int to) {
        return std::min(from - 1, static_cast<int>((i + 0.5) * from / to));
    };
    QVector<int> columns(size.width());
    for (int x = 0; x < size.width(); ++x)
        columns[x] = sourceIndex(x, source.width(), size.width());
    for (int y = 0; y < size.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(
            source.constScanLine(sourceIndex(y, source.height(), size.height())));
        auto *to = reinterpret_cast<QRgb *>(fitted.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            to[x] = from[columns[x]];
    }
    return fitted;
}

// Tiles are blitted many times a frame: their opaque device-size copies are made once and kept,
// by the picture's identity and size, for the paint thread. A changed picture has a new
// identity.
const QImage &fittedOnce(const QImage &picture, QSize size) {
    struct Key {
        qint64 picture;
        int width;
        int height;
        bool operator==(const Key &) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key &key) const {
            return qHashMulti(0, key.picture, key.width, key.height);
        }
    };
    constexpr qsizetype MostBytesKept = qsizetype{32} << 20;
    thread_local std::unordered_map<Key, QImage, KeyHash> kept;
    thread_local qsizetype bytesKept = 0;
    const Key key{picture.cacheKey(), size.width(), size.height()};
    if (const auto found = kept.find(key); found != kept.end())
        return found->second;
    QImage fitted = fittedTo(opaqueCopyOf(picture), size);
    if (bytesKept + fitted.sizeInBytes() > MostBytesKept) {
        kept.clear();
        bytesKept = 0;
    }
    bytesKept += fitted.sizeInBytes();
    return kept.emplace(key, std::move(fitted)).first->second;
}

// pictureAtRatio() for tiles, which are blitted many times a frame: the variant found for a
// bitmap is kept by its identity. Not for whole pictures a canvas starts from: a kept reference
// would make the canvas copy the picture before it draws on it.
QImage keptSharpestOf(const QImage &bitmap, double ratio) {
    if (ratio <= 1)
        return bitmap;
    constexpr size_t MostKept = 1024;
    thread_local std::unordered_map<qint64, QImage> kept;
    auto found = kept.find(bitmap.cacheKey());
    if (found == kept.end()) {
        if (kept.size() >= MostKept)
            kept.clear();
        found = kept.emplace(bitmap.cacheKey(), sharperPicture(bitmap)).first;
    }
    // Only variants are kept: a kept bitmap would make its owner copy it before changing it.
    return found->second.isNull() ? bitmap : found->second;
}

// Continues a picture that is shared (a paint box shows it) in the spare picture, when that is
// no longer shared itself: the frame before's memory is reused, so drawing a frame allocates
// nothing new. The spare keeps the shared picture for the next frame.
void continueInSpare(QImage &picture, QImage &spare, bool overwritesAll) {
    if (picture.isNull() || picture.isDetached())
        return;
    const bool spareFits = !spare.isNull() && spare.isDetached() &&
                           spare.size() == picture.size() && spare.format() == picture.format();
    if (!spareFits) {
        spare = picture;
        picture = overwritesAll ? QImage(picture.size(), picture.format()) : picture.copy();
        picture.setDevicePixelRatio(spare.devicePixelRatio());
        return;
    }
    if (!overwritesAll)
        std::memcpy(spare.bits(), picture.constBits(), size_t(picture.sizeInBytes()));
    spare.setDevicePixelRatio(picture.devicePixelRatio());
    std::swap(picture, spare);
}

double scopedRatio = 0; // 0: no RatioScope lives

double applicationRatio() {
    if (!qGuiApp || QThread::currentThread() != qGuiApp->thread())
        return 1;
    return qGuiApp->devicePixelRatio();
}

} // namespace

Canvas::Canvas(int width, int height) : Canvas(width, height, defaultRatio()) {}

Canvas::Canvas(int width, int height, double ratio)
    : image_(width, height, QImage::Format_RGB32), ratio_(ratio) {
    image_.fill(Qt::white);
    if (hasScreen()) {
        screen_ = QImage(devicePixel(width), devicePixel(height), QImage::Format_RGB32);
        screen_.setDevicePixelRatio(ratio_);
        screen_.fill(Qt::white);
    }
}

Canvas::Canvas(QImage image)
    : image_(image.convertToFormat(QImage::Format_RGB32)), ratio_(defaultRatio()) {
    if (hasScreen()) {
        screen_ =
            fittedTo(opaqueCopyOf(pictureAtRatio(image, ratio_)), deviceRect(image_.rect()).size());
        screen_.setDevicePixelRatio(ratio_);
    }
}

double Canvas::defaultRatio() {
    return scopedRatio > 0 ? scopedRatio : applicationRatio();
}

Canvas::RatioScope::RatioScope(double ratio) : outer_(scopedRatio) {
    scopedRatio = ratio;
}

Canvas::RatioScope::~RatioScope() {
    scopedRatio = outer_;
}

int Canvas::devicePixel(int logical) const {
    return static_cast<int>(std::ceil(logical * ratio_ - 0.5));
}

QRect Canvas::deviceRect(const QRect &logical) const {
    return QRect(
        QPoint(devicePixel(logical.left()), devicePixel(logical.top())),
        QPoint(devicePixel(logical.right() + 1) - 1, devicePixel(logical.bottom() + 1) - 1));
}

void Canvas::setRatio(double ratio) {
    if (ratio == ratio_)
        return;
    ratio_ = ratio;
    spareScreen_ = QImage();
    screen_ = hasScreen() ? fittedTo(image_, deviceRect(image_.rect()).size()) : QImage();
    screen_.setDevicePixelRatio(ratio_);
}

void Canvas::paint(const std::function<void(QPainter &)> &routine) {
    prepareToDraw();
    {
        QPainter painter(&image_);
        routine(painter);
    }
    if (hasScreen()) {
        QPainter painter(&screen_);
        routine(painter);
    }
}

void Canvas::prepareToDraw(bool overwritesAll) {
    continueInSpare(image_, spareImage_, overwritesAll);
    if (hasScreen())
        continueInSpare(screen_, spareScreen_, overwritesAll);
}

void Canvas::setPenColor(const QColor &color) {
    penColor_ = color;
}

void Canvas::setPenWidth(int width) {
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
    angleTenths_ = static_cast<int>(std::trunc(degrees * 10));
}

QFont Canvas::font() const {
    QFont font(fontName_);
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
    roundRect(x1, y1, x2, y2, std::abs(x2 - x1), std::abs(y2 - y1));
}

void Canvas::roundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight) {
    prepareToDraw();
    const RoundedBox box =
        boxOf(x1, y1, x2, y2, std::abs(cornerWidth) / 2.0, std::abs(cornerHeight) / 2.0);
    if (brushStyle_ == BrushStyle::Solid) {
        fillBox(image_, box, rgbOf(brushColor_));
        if (hasScreen())
            fillBox(screen_, box.scaled(ratio_), rgbOf(brushColor_));
    }
    if (penStyle_ == PenStyle::Solid) {
        outlineBox(image_, box, penWidth_, 1, rgbOf(penColor_));
        if (hasScreen())
            outlineBox(screen_, box, penWidth_, ratio_, rgbOf(penColor_));
    }
}

void Canvas::fillRect(int x1, int y1, int x2, int y2) {
    prepareToDraw();
    const RoundedBox box = boxOf(x1, y1, x2, y2, 0, 0);
    fillBox(image_, box, rgbOf(brushColor_));
    if (hasScreen())
        fillBox(screen_, box.scaled(ratio_), rgbOf(brushColor_));
}

void Canvas::fill(const QColor &color) {
    prepareToDraw(true);
    image_.fill(rgbOf(color));
    if (hasScreen())
        screen_.fill(rgbOf(color));
}

void Canvas::polygon(const QVector<QPoint> &points) {
    prepareToDraw();
    if (points.isEmpty())
        return;
    if (brushStyle_ == BrushStyle::Solid) {
        fillPolygon(image_, points, 1, rgbOf(brushColor_));
        if (hasScreen())
            fillPolygon(screen_, points, ratio_, rgbOf(brushColor_));
    }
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
    prepareToDraw();
    const QPoint to(x, y);
    if (penStyle_ == PenStyle::Solid) {
        const QRgb color = rgbOf(penColor_);
        if (penWidth_ == 1) {
            thinLine(image_, penPos_, to, color);
            if (hasScreen())
                scaledThinLine(screen_, penPos_, to, ratio_, color);
        } else {
            wideLine(image_, penPos_, to, penWidth_, 1, color);
            if (hasScreen())
                wideLine(screen_, penPos_, to, penWidth_, ratio_, color);
        }
    }
    penPos_ = to;
}

void Canvas::textOut(int x, int y, const QString &text) {
    prepareToDraw();
    drawTextOn(image_, x, y, text);
    if (!hasScreen())
        return;
    if (angleTenths_ == 0)
        blendTextOnScreen(x, y, text);
    else
        drawTextOn(screen_, x, y, text);
}

// The screen picture's painter maps the logical coordinates to its device pixels; the text
// cell is measured on the model, so both pictures cover the same logical cell.
void Canvas::drawTextOn(QImage &image, int x, int y, const QString &text) const {
    const QFont textFont = font();
    const QFontMetrics metrics(textFont, &image_);
    QPainter painter(&image);
    painter.translate(x, y);
    painter.rotate(-angleTenths_ / 10.0);
    if (brushStyle_ == BrushStyle::Solid)
        painter.fillRect(QRect(0, 0, metrics.horizontalAdvance(text), metrics.height()),
                         QColor(rgbOf(brushColor_)));
    painter.setFont(textFont);
    painter.setPen(fontColor_);
    painter.drawText(QPoint(0, metrics.ascent()), text);
}

void Canvas::blendTextOnScreen(int x, int y, const QString &text) {
    const QFont textFont = font();
    const QFontMetrics metrics(textFont, &image_);
    if (brushStyle_ == BrushStyle::Solid)
        fillBox(screen_,
                boxOf(x, y, x + metrics.horizontalAdvance(text), y + metrics.height(), 0, 0)
                    .scaled(ratio_),
                rgbOf(brushColor_));
    blendText(screen_, {devicePixel(x), devicePixel(y)}, textFont, metrics.ascent(), text,
              fontColor_, ratio_);
}

int Canvas::textWidth(const QString &text) const {
    return QFontMetrics(font(), &image_).horizontalAdvance(text);
}

int Canvas::textHeight(const QString &) const {
    return QFontMetrics(font(), &image_).height();
}

void Canvas::draw(int x, int y, const QImage &bitmap, CopyMode mode) {
    prepareToDraw(mode == CopyMode::Copy &&
                  QRect(QPoint(x, y), bitmap.size()).contains(image_.rect()));
    blit(image_, {x, y}, opaqueCopyOf(bitmap), mode);
    if (hasScreen())
        blitOnScreen(QRect(QPoint(x, y), bitmap.size()), keptSharpestOf(bitmap, ratio_), mode);
}

void Canvas::draw(int x, int y, const Canvas &source, CopyMode mode) {
    prepareToDraw(mode == CopyMode::Copy &&
                  QRect(QPoint(x, y), source.image_.size()).contains(image_.rect()));
    blit(image_, {x, y}, source.image_, mode);
    if (!hasScreen())
        return;
    // A canvas is a frame, never a tile: fitted each time, not kept.
    const QRect target = deviceRect(QRect(QPoint(x, y), source.image_.size()));
    blit(screen_, target.topLeft(), fittedTo(source.screenImage(), target.size()), mode);
}

void Canvas::blitOnScreen(const QRect &logical, const QImage &source, CopyMode mode) {
    const QRect target = deviceRect(logical);
    blit(screen_, target.topLeft(), fittedOnce(source, target.size()), mode);
}

void Canvas::stretchDraw(const QRect &target, const QImage &bitmap) {
    paint([&](QPainter &painter) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target.normalized(), opaqueCopyOf(pictureAtRatio(
                                                   bitmap, painter.device()->devicePixelRatio())));
    });
}

void Canvas::drawTransparent(int x, int y, const QImage &picture) {
    paint([&](QPainter &painter) {
        painter.drawImage(x, y, pictureAtRatio(picture, painter.device()->devicePixelRatio()));
    });
}

QColor Canvas::pixel(int x, int y) const {
    if (!image_.rect().contains(x, y))
        return QColor(0, 0, 0);
    return QColor(image_.pixel(x, y) | opaqueAlpha);
}

void Canvas::setPixel(int x, int y, const QColor &color) {
    prepareToDraw();
    setPixelClipped(image_, x, y, rgbOf(color));
    if (hasScreen())
        fillBox(screen_, RoundedBox{double(x), double(y), x + 1.0, y + 1.0, 0, 0}.scaled(ratio_),
                rgbOf(color));
}

} // namespace platform
