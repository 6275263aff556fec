// The tiles of the digger mine, 32 x 32 each: exit, elf, wall, diamond, converter, earth,
// boulder and the skeleton of a crushed elf. Everything but earth and converter stands on black,
// the colour of an empty cell, so falling objects read as objects in the dark.
#include "ArtRegistry.h"
#include "ScaledCanvas.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <random>

namespace {

constexpr int TileSize = 32;

QImage blankTile(int scale, const QColor &background = Qt::black) {
    QImage tile = scaledCanvas(QSize(TileSize, TileSize), scale, QImage::Format_RGB32);
    tile.fill(background);
    return tile;
}

// Green concentric squares, brightest at the centre: a doorway leading deeper in. At a larger
// scale each ring is a pixel narrower than doubled and casts a pixel of dim glow into the dark.
QImage drawExit(int scale) {
    QImage tile = blankTile(scale);
    QPainter painter(&tile);
    const QColor greens[] = {QColor(0, 110, 30), QColor(0, 150, 40), QColor(40, 190, 60),
                             QColor(110, 230, 110)};
    const qreal glow = (scale - 1.0) / scale;
    const qreal width = 2 - glow;
    for (int ring = 0; ring < 4; ++ring) {
        const int inset = 1 + ring * 4;
        const QRectF outer(inset, inset, TileSize - 2 * inset, TileSize - 2 * inset);
        painter.fillRect(outer.adjusted(-glow, -glow, glow, glow), greens[ring].darker(250));
        painter.fillRect(outer, greens[ring]);
        painter.fillRect(outer.adjusted(width, width, -width, -width), Qt::black);
    }
    painter.fillRect(14, 14, 4, 4, QColor(180, 255, 170));
    return tile;
}

// The elf: red pointed cap, yellow face, red coat, green legs, brown boots.
QImage drawElf(int scale) {
    QImage tile = blankTile(scale);
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QColor red(215, 30, 30);
    const QColor yellow(255, 215, 60);
    const QColor green(40, 170, 50);
    painter.setBrush(red);
    painter.drawPolygon(QPolygonF({{9, 10}, {23, 10}, {19, 3}, {14, 1}}));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(13, 2.5), 2.2, 2.2);
    painter.drawRect(QRectF(9, 9, 14, 2.5));
    painter.setBrush(yellow);
    painter.drawEllipse(QRectF(10.5, 11, 11, 8));
    painter.setBrush(Qt::black);
    painter.drawRect(QRectF(13, 13.5, 1.6, 1.8));
    painter.drawRect(QRectF(17.4, 13.5, 1.6, 1.8));
    painter.setBrush(red);
    painter.drawPolygon(QPolygonF({{11, 19}, {21, 19}, {24, 25}, {8, 25}}));
    painter.drawRect(QRectF(6, 19.5, 3, 5));
    painter.drawRect(QRectF(23, 19.5, 3, 5));
    painter.setBrush(yellow);
    painter.drawEllipse(QPointF(7.5, 25.5), 1.8, 1.8);
    painter.drawEllipse(QPointF(24.5, 25.5), 1.8, 1.8);
    painter.setBrush(QColor(60, 30, 10));
    painter.drawRect(QRectF(11, 23, 10, 1.5));
    painter.setBrush(green);
    painter.drawRect(QRectF(11, 25, 4, 4));
    painter.drawRect(QRectF(17, 25, 4, 4));
    painter.setBrush(QColor(120, 70, 30));
    painter.drawRect(QRectF(9.5, 29, 5.5, 2.5));
    painter.drawRect(QRectF(17, 29, 5.5, 2.5));
    return tile;
}

// White bricks in four courses, half a brick offset from course to course, black mortar. The
// light top and grey bottom edge of each brick are one pixel thin at any scale.
QImage drawWall(int scale) {
    QImage tile = blankTile(scale);
    const qreal hair = 1.0 / scale;
    QPainter painter(&tile);
    constexpr int CourseHeight = 8;
    constexpr int BrickWidth = 16;
    for (int course = 0; course < TileSize / CourseHeight; ++course) {
        const int y = course * CourseHeight;
        const int shift = course % 2 == 0 ? 0 : BrickWidth / 2;
        for (int x = shift - BrickWidth; x < TileSize; x += BrickWidth) {
            const QRect brick(x + 1, y + 1, BrickWidth - 2, CourseHeight - 2);
            painter.fillRect(brick, QColor(225, 225, 225));
            painter.fillRect(QRectF(brick.left(), brick.top(), brick.width(), hair), Qt::white);
            painter.fillRect(QRectF(brick.left(), brick.bottom() + 1 - hair, brick.width(), hair),
                             QColor(160, 160, 160));
        }
    }
    return tile;
}

// An orange-yellow brilliant seen from the side: a table on top, facets in shades of gold.
QImage drawDiamond(int scale) {
    QImage tile = blankTile(scale);
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QPointF topLeft(9, 5), topRight(23, 5), left(2, 13), right(30, 13), tip(16, 30);
    const QPointF tableLeft(12, 13), tableRight(20, 13);
    auto facet = [&painter](const QColor &color, std::initializer_list<QPointF> points) {
        painter.setBrush(color);
        painter.drawPolygon(QPolygonF(points));
    };
    facet(QColor(255, 235, 120), {topLeft, topRight, tableRight, tableLeft});
    facet(QColor(255, 200, 40), {topLeft, tableLeft, left});
    facet(QColor(240, 160, 20), {topRight, right, tableRight});
    facet(QColor(255, 185, 30), {left, tableLeft, tip});
    facet(QColor(250, 215, 70), {tableLeft, tableRight, tip});
    facet(QColor(215, 120, 10), {tableRight, right, tip});
    painter.setPen(QPen(QColor(255, 250, 210), 1));
    painter.drawLine(QPointF(11, 7), QPointF(14, 7));
    return tile;
}

// Grey rings set into a blue plate: the machine that presses a boulder into a diamond.
QImage drawConverter(int scale) {
    QImage tile = blankTile(scale, QColor(20, 40, 170));
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(0, 0, TileSize, 1, QColor(70, 100, 220));
    painter.fillRect(0, TileSize - 1, TileSize, 1, QColor(10, 20, 100));
    for (int i = 0; i < 4; ++i) {
        const QPointF centre(8.5 + (i % 2) * 15, 8.5 + (i / 2) * 15);
        painter.setPen(QPen(QColor(80, 80, 90), 1));
        painter.setBrush(QColor(190, 190, 200));
        painter.drawEllipse(centre, 6.5, 6.5);
        painter.setBrush(QColor(110, 110, 120));
        painter.drawEllipse(centre, 3.5, 3.5);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(240, 240, 245));
        painter.drawEllipse(centre + QPointF(-3, -3), 1.3, 1.3);
    }
    return tile;
}

// Dark brown soil with yellow-brown speckles; a fixed seed keeps every build identical. A larger
// scale strews as many speckles per area, each one pixel, so the soil grows finer.
QImage drawEarth(int scale) {
    QImage tile = blankTile(scale, QColor(95, 60, 20));
    std::mt19937 random(4405);
    const QColor speckles[] = {QColor(190, 140, 50), QColor(150, 100, 35), QColor(215, 175, 80),
                               QColor(70, 42, 12)};
    for (int i = 0; i < 150 * scale * scale; ++i) {
        const int x = static_cast<int>(random() % unsigned(tile.width()));
        const int y = static_cast<int>(random() % unsigned(tile.height()));
        tile.setPixelColor(x, y, speckles[random() % 4]);
    }
    return tile;
}

// A round purple boulder lit from the upper left.
QImage drawBoulder(int scale) {
    QImage tile = blankTile(scale);
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient shade(QPointF(11, 10), 20);
    shade.setColorAt(0, QColor(230, 170, 245));
    shade.setColorAt(0.35, QColor(160, 70, 190));
    shade.setColorAt(1, QColor(60, 10, 80));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawEllipse(QRectF(1.5, 1.5, 29, 29));
    return tile;
}

// What a falling boulder leaves of the elf: a white skull over ribs and crossed bones.
QImage drawSkeleton(int scale) {
    QImage tile = blankTile(scale);
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor bone(240, 240, 230);
    painter.setPen(Qt::NoPen);
    painter.setBrush(bone);
    painter.drawEllipse(QRectF(9, 1, 14, 12));
    painter.drawRect(QRectF(12, 10, 8, 5));
    painter.setBrush(Qt::black);
    painter.drawEllipse(QRectF(11.5, 5, 3.5, 3.5));
    painter.drawEllipse(QRectF(17, 5, 3.5, 3.5));
    painter.drawPolygon(QPolygonF({{16, 8.5}, {15, 11}, {17, 11}}));
    painter.fillRect(QRectF(14, 13, 1, 2), Qt::black);
    painter.fillRect(QRectF(17, 13, 1, 2), Qt::black);
    painter.setPen(QPen(bone, 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(16, 15), QPointF(16, 25));
    for (int rib = 0; rib < 3; ++rib) {
        const double y = 17 + rib * 2.5;
        painter.drawLine(QPointF(10.5 + rib, y), QPointF(21.5 - rib, y));
    }
    painter.setPen(QPen(bone, 2.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(8, 25), QPointF(24, 31));
    painter.drawLine(QPointF(8, 31), QPointF(24, 25));
    return tile;
}

} // namespace

static ArtRegistration exitRegistration("4400.bmp", drawExit);
static ArtRegistration elfRegistration("4401.bmp", drawElf);
static ArtRegistration wallRegistration("4402.bmp", drawWall);
static ArtRegistration diamondRegistration("4403.bmp", drawDiamond);
static ArtRegistration converterRegistration("4404.bmp", drawConverter);
static ArtRegistration earthRegistration("4405.bmp", drawEarth);
static ArtRegistration boulderRegistration("4406.bmp", drawBoulder);
static ArtRegistration skeletonRegistration("4408.bmp", drawSkeleton);
