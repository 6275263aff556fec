// The program icon: an advent calendar, a red box in a golden frame with little cream doors and
// one large golden door with the "24", on a transparent ground. The window uses the 256 and
// 48 px forms; a desktop gets every size of its icon theme. Up to 32 px the doors sit on whole
// pixels and the "24" is set in a pixel font, so the smallest forms stay crisp.
#include "ArtRegistry.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>

namespace {

const QColor BoxLight(214, 40, 44);
const QColor BoxDark(150, 14, 24);
const QColor Gold(242, 190, 60);
const QColor DarkGold(160, 104, 16);
const QColor Cream(255, 246, 222);
const QColor DoorLine(110, 18, 20);
const QColor Numeral(150, 10, 20);

struct IconLayout {
    int size;
    QRectF box;
    qreal frame;    // width of the golden frame
    int doorRows;   // rows of small doors above the large one
    qreal gap;      // between doors and to the frame
    int pixelScale; // 0: smooth shapes; else whole-pixel shapes and pixel lettering this large
};

IconLayout layoutFor(int size) {
    // The small forms fill the square, every edge on a pixel border.
    if (size <= 32) {
        const bool least = size < 24;
        return {size, QRectF(0, 1, size, size - 1), least ? 1.0 : 2.0, least ? 1 : 2, 1, size / 16};
    }
    const qreal margin = size * 0.06;
    const QRectF box(margin, margin, size - 2 * margin, size - 2 * margin - size * 0.03);
    return {size, box, size * 0.05, 2, size * 0.045, 0};
}

void drawShadow(QPainter &painter, const IconLayout &l) {
    if (l.pixelScale > 0)
        return;
    painter.setPen(Qt::NoPen);
    for (int i = 4; i >= 1; --i) {
        const qreal spread = l.size * 0.025 * i / 4;
        painter.setBrush(QColor(0, 0, 0, 26));
        painter.drawRoundedRect(l.box.adjusted(-spread / 2, spread, spread / 2, spread),
                                l.size * 0.06 + spread, l.size * 0.06 + spread);
    }
}

void drawBox(QPainter &painter, const IconLayout &l) {
    const qreal corner = l.pixelScale > 0 ? 0 : l.size * 0.06;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Gold);
    painter.drawRoundedRect(l.box, corner, corner);
    QLinearGradient red(l.box.topLeft(), l.box.bottomRight());
    red.setColorAt(0, BoxLight);
    red.setColorAt(1, BoxDark);
    painter.setBrush(red);
    const QRectF inner = l.box.adjusted(l.frame, l.frame, -l.frame, -l.frame);
    painter.drawRoundedRect(inner, corner * 0.6, corner * 0.6);
    if (l.pixelScale == 0) {
        painter.setPen(QPen(DarkGold, std::max(1.0, l.size / 128.0)));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(l.box, corner, corner);
    }
}

// A door: its leaf and a line round it.
void drawDoor(QPainter &painter, const IconLayout &l, const QRectF &door, const QColor &leaf) {
    painter.setBrush(leaf);
    if (l.pixelScale > 0) {
        painter.setPen(Qt::NoPen);
        painter.drawRect(door);
        return;
    }
    painter.setPen(QPen(DoorLine, std::max(1.0, l.size / 96.0)));
    painter.drawRect(door);
}

// "24" on whole pixels: three by five per digit, enlarged by whole pixels, for the sizes where a
// font would blur.
void drawPixelNumeral(QPainter &painter, const QRectF &door, int scale) {
    static const std::array<const char *, 5> glyphs = {"###.#.#", "..#.#.#", "###.###", "#.....#",
                                                       "###...#"};
    const int left = int(door.center().x() - 3.5 * scale);
    const int top = int(door.center().y() - 2.5 * scale);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            if (glyphs[std::size_t(y)][x] == '#')
                painter.fillRect(left + x * scale, top + y * scale, scale, scale, Numeral);
}

void drawNumber(QPainter &painter, const QRectF &door, const QString &number, qreal height) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(int(height));
    QPainterPath text;
    text.addText(0, 0, font, number);
    const QRectF ink = text.boundingRect();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Numeral);
    painter.drawPath(text.translated(door.center() - ink.center()));
}

void drawNumeral(QPainter &painter, const IconLayout &l, const QRectF &door) {
    if (l.pixelScale > 0)
        drawPixelNumeral(painter, door, l.pixelScale);
    else
        drawNumber(painter, door, QStringLiteral("24"), door.height() * 0.78);
}

// Small doors in rows of three, scattered days on them where there is room, and the large door
// below them over the whole width.
void drawDoors(QPainter &painter, const IconLayout &l) {
    static const std::array<const char *, 6> days = {"7", "12", "3", "18", "9", "21"};
    const QRectF area =
        l.box.adjusted(l.frame + l.gap, l.frame + l.gap, -l.frame - l.gap, -l.frame - l.gap);
    const qreal largeHeight = l.pixelScale > 0 ? 7 * l.pixelScale : area.height() * 0.4;
    const qreal rowHeight =
        l.pixelScale > 0
            ? std::floor((area.height() - largeHeight - l.gap * l.doorRows) / l.doorRows)
            : (area.height() - largeHeight - l.gap * l.doorRows) / l.doorRows;
    const qreal doorWidth = (area.width() - 2 * l.gap) / 3;
    for (int row = 0; row < l.doorRows; ++row)
        for (int column = 0; column < 3; ++column) {
            QRectF door(area.left() + column * (doorWidth + l.gap),
                        area.top() + row * (rowHeight + l.gap), doorWidth, rowHeight);
            if (l.pixelScale > 0)
                door = QRectF(door.toRect());
            drawDoor(painter, l, door, Cream);
            if (l.size >= 64)
                drawNumber(painter, door, QString::fromLatin1(days[std::size_t(row * 3 + column)]),
                           door.height() * 0.55);
        }
    const qreal top = area.top() + l.doorRows * (rowHeight + l.gap);
    const QRectF large(area.left(), top, area.width(), area.bottom() - top);
    drawDoor(painter, l, large, Gold);
    drawNumeral(painter, l, large);
}

QImage drawIcon(int size) {
    const IconLayout layout = layoutFor(size);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, layout.pixelScale == 0);
    drawShadow(painter, layout);
    drawBox(painter, layout);
    drawDoors(painter, layout);
    return image;
}

// At scale 2 the icon is drawn anew at twice the size, its layout made for that size.
template <int size> QImage drawSized(int scale) {
    return drawIcon(size * scale);
}

template <int size> QImage drawThemeSize() {
    return drawIcon(size);
}

} // namespace

static ArtRegistration largeRegistration("advent_icon.png", drawSized<256>);
static ArtRegistration smallRegistration("advent_icon48.png", drawSized<48>);

// The icon theme's sizes, for installation only.
static ArtRegistration theme16("icon-16.png", drawThemeSize<16>, ArtUse::InstallOnly);
static ArtRegistration theme24("icon-24.png", drawThemeSize<24>, ArtUse::InstallOnly);
static ArtRegistration theme32("icon-32.png", drawThemeSize<32>, ArtUse::InstallOnly);
static ArtRegistration theme48("icon-48.png", drawThemeSize<48>, ArtUse::InstallOnly);
static ArtRegistration theme64("icon-64.png", drawThemeSize<64>, ArtUse::InstallOnly);
static ArtRegistration theme128("icon-128.png", drawThemeSize<128>, ArtUse::InstallOnly);
static ArtRegistration theme256("icon-256.png", drawThemeSize<256>, ArtUse::InstallOnly);
