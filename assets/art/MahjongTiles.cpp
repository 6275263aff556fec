// The 42 faces of the tile solitaire, 36 x 36 with at most 16 colours each, on ivory:
// characters (a large blue numeral over the red character), bamboo (a bird, then green sticks),
// circles (a large ring, then discs), the four winds, the three dragons, and the four seasons
// and four flowers with their names. Numbered tiles carry a bold digit, winds their letter, in
// the upper right corner; seasons and flowers a corner band in the colour of their class, so a
// matching partner is found at a glance. The Chinese characters come from the WenQuanYi Micro
// Hei font. Every face is drawn a second time at twice the size in the same layout and colours:
// its lines a pixel finer than doubled, its characters rendered at that size, its lettering in
// pixel fonts of their own.
#include "ArtRegistry.h"
#include "DrawnOrder.h"
#include "ScaledCanvas.h"
#include "TileLettering.h"

#include <QFont>
#include <QFontInfo>
#include <QLineF>
#include <QPainter>
#include <array>
#include <vector>

namespace {

constexpr int TileSize = 36;
constexpr int MaxColours = 16;
const QString CjkFamily = QStringLiteral("WenQuanYi Micro Hei");

const QColor Ivory(252, 246, 226);
const QColor Frame(168, 150, 116);
const QColor Ink(24, 24, 24);
const QColor Red(200, 16, 24);
const QColor DarkRed(130, 8, 16);
const QColor Blue(16, 48, 176);
const QColor DarkBlue(8, 24, 100);
const QColor Green(20, 140, 56);
const QColor DarkGreen(0, 84, 32);
const QColor LightGreen(120, 200, 120);
const QColor Yellow(240, 190, 20);
const QColor Orange(230, 110, 20);
const QColor Brown(120, 70, 30);
const QColor Pink(236, 120, 160);
const QColor Purple(128, 40, 160);
const QColor SkyBlue(70, 140, 220);
const QColor PaleBlue(160, 180, 236);

// The colour of each bonus class: its corner band and its lettering.
const QColor SeasonColour = Red;
const QColor FlowerColour = Purple;

// --- Lettering -----------------------------------------------------------------------------------

int scaleOf(const QImage &tile) {
    return int(tile.devicePixelRatio());
}

// The index in the upper right corner; every picture keeps clear of it.
void cornerMark(QImage &tile, const QString &mark, const QColor &colour) {
    const int scale = scaleOf(tile);
    const PixelFont &font = cornerFont(scale);
    pixelText(tile, font, {scale * (TileSize - 3) - pixelTextWidth(font, mark), 2 * scale}, mark,
              colour);
}

// A name centred along the bottom of the face.
void bottomLabel(QImage &tile, const QString &name, const QColor &colour) {
    const int scale = scaleOf(tile);
    const PixelFont &font = labelFont(scale);
    pixelText(tile, font,
              {(scale * TileSize - pixelTextWidth(font, name)) / 2, scale * (TileSize - 8)}, name,
              colour);
}

// --- Chinese characters: rendered smooth, then reduced to ink and one half tone ---------------

QColor mix(const QColor &a, const QColor &b) {
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

// The coverage of a character, cropped to its ink.
QImage characterMask(const QString &character, int pixels, bool bold) {
    QFont font(CjkFamily);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    QImage scratch(pixels * 2, pixels * 2, QImage::Format_Alpha8);
    scratch.fill(0);
    {
        QPainter painter(&scratch);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(scratch.rect(), Qt::AlignCenter, character);
    }
    QRect ink;
    for (int y = 0; y < scratch.height(); ++y)
        for (int x = 0; x < scratch.width(); ++x)
            if (qAlpha(scratch.pixel(x, y)) > 0)
                ink |= QRect(x, y, 1, 1);
    return scratch.copy(ink);
}

// Draws a character centred on a point, its strokes in the colour and their soft borders in a
// half tone towards the ivory.
void character(QImage &tile, const QString &text, int pixels, QPoint centre, const QColor &ink,
               bool bold = false) {
    const int scale = scaleOf(tile);
    const QImage mask = characterMask(text, pixels * scale, bold);
    const QColor half = mix(ink, Ivory);
    const QPoint corner = centre * scale - QPoint(mask.width() / 2, mask.height() / 2);
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x) {
            const int coverage = qAlpha(mask.pixel(x, y));
            if (coverage >= 140)
                tile.setPixelColor(corner + QPoint(x, y), ink);
            else if (coverage >= 60)
                tile.setPixelColor(corner + QPoint(x, y), half);
        }
}

// --- The blank face and the palette ------------------------------------------------------------

// The width of a stroke that is `width` pixels wide at 1x: at twice the size it takes one pixel
// less than doubled, so outlines and lines are finer there, as a face drawn at that size has them.
qreal strokeWidth(int width, int scale) {
    return qreal(scale * width - scale + 1) / scale;
}

// A painter for crisp shapes without smoothing, so the colours stay few. It draws in face
// coordinates at the face's scale.
struct ShapePainter : QPainter {
    explicit ShapePainter(QImage *tile) : QPainter(tile), scale(scaleOf(*tile)) {
        setRenderHint(Antialiasing, false);
    }
    void pen(const QColor &colour, int width = 1) {
        setPen(QPen(colour, strokeWidth(width, scale)));
    }
    // A frame of a stroke's width along the inside of a rectangle.
    void band(const QRect &rect, int width, const QColor &colour) {
        const QRectF area(rect);
        const qreal stroke = strokeWidth(width, scale);
        fillRect(QRectF(area.left(), area.top(), area.width(), stroke), colour);
        fillRect(QRectF(area.left(), area.bottom() - stroke, area.width(), stroke), colour);
        fillRect(QRectF(area.left(), area.top(), stroke, area.height()), colour);
        fillRect(QRectF(area.right() - stroke, area.top(), stroke, area.height()), colour);
    }
    void fill(const QRect &rect, const QColor &colour, const QColor &outline) {
        fillRect(rect, colour);
        band(rect, 1, outline);
    }
    void disc(QPoint centre, int radius, const QColor &colour, const QColor &outline) {
        pen(outline);
        setBrush(colour);
        drawEllipse(centre, radius, radius);
    }
    const int scale;
};

QImage blankFace(int scale) {
    QImage tile = scaledCanvas(QSize(TileSize, TileSize), scale, QImage::Format_RGB32);
    tile.fill(Ivory);
    ShapePainter(&tile).band(QRect(0, 0, TileSize, TileSize), 1, Frame);
    return tile;
}

// The tile as an 8-bit image with the colours it uses; null when it uses more than 16.
QImage withPalette(const QImage &tile) {
    QList<QRgb> table;
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x)
            if (!table.contains(tile.pixel(x, y)))
                table << tile.pixel(x, y);
    if (table.size() > MaxColours)
        return {};
    return tile.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither);
}

// --- Characters --------------------------------------------------------------------------------

// A pale rim around every ink pixel of an area, as a soft bold, so that the strokes of one
// numeral cover clearly more of the face than the strokes it shares with another.
void rimAround(QImage &tile, const QRect &area, const QColor &ink, const QColor &rim) {
    const QImage before = tile.copy();
    const int scale = scaleOf(tile);
    const QRect pixels(area.topLeft() * scale, area.size() * scale);
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            if (before.pixelColor(x, y) != Ivory)
                continue;
            for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
                if (before.pixelColor(QPoint(x, y) + step) == ink)
                    tile.setPixelColor(x, y, rim);
        }
}

// The numeral fills the upper part beside the corner digit; the character 萬 is the same on
// all nine, so it sits smaller below.
QImage drawCharacters(int number, int scale) {
    static const QString numerals = QStringLiteral("一二三四五六七八九");
    const QRect numeralBox(1, 1, 25, 21);
    QImage tile = blankFace(scale);
    character(tile, numerals.mid(number - 1, 1), 22, numeralBox.center(), Blue, true);
    rimAround(tile, numeralBox, Blue, PaleBlue);
    character(tile, QStringLiteral("萬"), 14, {18, 28}, Red);
    cornerMark(tile, QString::number(number), Ink);
    return tile;
}

// --- Bamboo ------------------------------------------------------------------------------------

struct Stick {
    int centreX;
    int top;
    bool red = false;
};

// Few sticks are drawn large, so that each count differs from the next in many pixels.
QSize stickSize(int count) {
    if (count <= 4)
        return {7, 11};
    return count <= 6 ? QSize(7, 10) : QSize(5, 9);
}

// A stick with a node in its middle and a light stripe on each half.
void bambooStick(QImage &tile, const Stick &stick, QSize size) {
    const QColor body = stick.red ? Red : Green;
    const QColor dark = stick.red ? DarkRed : DarkGreen;
    const int left = stick.centreX - size.width() / 2;
    const int node = stick.top + size.height() / 2;
    ShapePainter painter(&tile);
    const qreal hair = strokeWidth(1, painter.scale);
    painter.fill({QPoint(left, stick.top), size}, body, dark);
    painter.fillRect(QRectF(left, node, size.width(), hair), dark);
    painter.fillRect(QRectF(left + 1, stick.top + 1, hair, node - stick.top - 1), LightGreen);
    painter.fillRect(QRectF(left + 1, node + 1, hair, stick.top + size.height() - node - 2),
                     LightGreen);
}

std::vector<Stick> stickLayout(int number) {
    switch (number) {
    case 2:
        return {{17, 6}, {17, 22}};
    case 3:
        return {{17, 6}, {10, 22}, {24, 22}};
    case 4:
        return {{11, 6}, {22, 6}, {11, 22}, {22, 22}};
    case 5:
        return {{8, 12}, {26, 12}, {17, 17, true}, {8, 23}, {26, 23}};
    case 6:
        return {{8, 12}, {17, 12}, {26, 12}, {8, 23}, {17, 23}, {26, 23}};
    case 7:
        return {{16, 3, true}, {9, 14}, {17, 14}, {25, 14}, {9, 25}, {17, 25}, {25, 25}};
    case 8:
        return {{7, 13}, {14, 13}, {21, 13}, {28, 13}, {7, 24}, {14, 24}, {21, 24}, {28, 24}};
    default:
        return {{7, 5},   {15, 5}, {23, 5},  {7, 15}, {15, 15, true},
                {23, 15}, {7, 25}, {15, 25}, {23, 25}};
    }
}

QImage drawBamboo(int number, int scale) {
    QImage tile = blankFace(scale);
    for (const Stick &stick : stickLayout(number))
        bambooStick(tile, stick, stickSize(number));
    cornerMark(tile, QString::number(number), Ink);
    return tile;
}

// The one of bamboo: a green bird with a red crest and a fanned tail, on a bamboo twig.
QImage drawBird(int scale) {
    QImage tile = blankFace(scale);
    ShapePainter painter(&tile);
    // Down and to the left, clear of the corner digit.
    painter.translate(-2, 2);
    painter.pen(DarkGreen);
    painter.setBrush(Green);
    painter.drawPolygon(QPolygon({{14, 20}, {5, 12}, {3, 18}, {5, 25}, {12, 24}}));
    painter.drawLine(6, 14, 12, 21);
    painter.drawLine(5, 20, 12, 22);
    painter.drawEllipse(QPoint(17, 20), 7, 5);
    painter.setBrush(LightGreen);
    painter.drawEllipse(QPoint(18, 21), 4, 2);
    painter.setBrush(Green);
    painter.drawEllipse(QPoint(24, 12), 4, 4);
    painter.fillRect(19, 15, 4, 3, Green);
    painter.pen(Red);
    painter.setBrush(Red);
    painter.drawPolygon(QPolygon({{22, 8}, {24, 4}, {26, 8}}));
    painter.pen(Orange);
    painter.setBrush(Orange);
    painter.drawPolygon(QPolygon({{28, 11}, {32, 13}, {28, 14}}));
    painter.fillRect(25, 11, 2, 2, Ink);
    painter.pen(Brown);
    painter.drawLine(6, 29, 30, 29);
    painter.drawLine(15, 25, 14, 29);
    painter.drawLine(19, 25, 20, 29);
    painter.end();
    cornerMark(tile, QStringLiteral("1"), Ink);
    return tile;
}

// --- Circles -----------------------------------------------------------------------------------

struct Dot {
    int x;
    int y;
    QColor colour;
};

using DotPattern = std::vector<const char *>;

// A disc: a dark rim, the colour, an ivory ring and a dark eye. Few discs are drawn large, so
// that each count differs from the next in many pixels.
const DotPattern &dotPattern(int count) {
    static const DotPattern small = {
        "..####..", ".#oooo#.", "#oo..oo#", "#o.##.o#",
        "#o.##.o#", "#oo..oo#", ".#oooo#.", "..####..",
    };
    static const DotPattern large = {
        "...####...", ".##oooo##.", ".#oooooo#.", "#ooo..ooo#", "#oo.##.oo#",
        "#oo.##.oo#", "#ooo..ooo#", ".#oooooo#.", ".##oooo##.", "...####...",
    };
    return count <= 4 ? large : small;
}

void patternDot(QImage &tile, const Dot &dot, const DotPattern &pattern) {
    const int size = int(pattern.size());
    const QColor rim = dot.colour.darker(160);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const char code = pattern[std::size_t(y)][x];
            if (code == '.')
                continue;
            tile.setPixelColor(dot.x - size / 2 + x, dot.y - size / 2 + y,
                               code == 'o' ? dot.colour : rim);
        }
}

// The rings of a disc at twice the size: a dark rim of RingRim pixels, the colour down to
// ColourShare of the radius, ivory, and a dark eye inside EyeShare of the radius.
constexpr qreal RingRim = 1.2;
constexpr qreal ColourShare = 0.52;
constexpr qreal EyeShare = 0.3;

// At twice the size the disc is drawn from its radii, so its rim stays one pixel thin and its
// rings round: a pattern of the same size as the 1x one.
void ringDot(QImage &tile, const Dot &dot, int size) {
    const int scale = scaleOf(tile);
    const qreal radius = size * scale / 2.0;
    const QPointF centre(dot.x * scale, dot.y * scale);
    const QColor rim = dot.colour.darker(160);
    const QRect box =
        QRectF(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)).toAlignedRect();
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const qreal distance = QLineF(centre, QPointF(x + 0.5, y + 0.5)).length();
            if (distance >= radius)
                continue;
            if (distance >= radius - RingRim || distance < radius * EyeShare)
                tile.setPixelColor(x, y, rim);
            else if (distance >= radius * ColourShare)
                tile.setPixelColor(x, y, dot.colour);
        }
}

void circleDot(QImage &tile, const Dot &dot, int count) {
    const DotPattern &pattern = dotPattern(count);
    if (scaleOf(tile) == 1)
        patternDot(tile, dot, pattern);
    else
        ringDot(tile, dot, int(pattern.size()));
}

std::vector<Dot> dotLayout(int number) {
    switch (number) {
    case 2:
        return {{17, 11, Green}, {17, 27, Blue}};
    case 3:
        return {{9, 9, Blue}, {17, 19, Red}, {25, 29, Green}};
    case 4:
        return {{11, 14, Blue}, {24, 14, Green}, {11, 27, Green}, {24, 27, Blue}};
    case 5:
        return {{9, 14, Blue}, {25, 14, Green}, {17, 22, Red}, {9, 30, Green}, {25, 30, Blue}};
    case 6:
        return {{12, 11, Green}, {22, 11, Green}, {12, 20, Red},
                {22, 20, Red},   {12, 29, Red},   {22, 29, Red}};
    case 7:
        return {{6, 7, Green}, {14, 10, Green}, {22, 13, Green}, {12, 22, Red},
                {22, 22, Red}, {12, 30, Red},   {22, 30, Red}};
    case 8:
        return {{12, 7, Blue},  {22, 7, Blue},  {12, 15, Blue}, {22, 15, Blue},
                {12, 23, Blue}, {22, 23, Blue}, {12, 31, Blue}, {22, 31, Blue}};
    default:
        return {{6, 9, Blue},  {14, 9, Blue},  {22, 9, Blue},   {8, 20, Red},   {17, 20, Red},
                {26, 20, Red}, {8, 29, Green}, {17, 29, Green}, {26, 29, Green}};
    }
}

QImage drawCircles(int number, int scale) {
    QImage tile = blankFace(scale);
    for (const Dot &dot : dotLayout(number))
        circleDot(tile, dot, number);
    cornerMark(tile, QString::number(number), Ink);
    return tile;
}

// The one of circles: one large ring of green, blue and red around a red eye.
QImage drawRing(int scale) {
    QImage tile = blankFace(scale);
    ShapePainter painter(&tile);
    const QPoint centre(15, 21);
    painter.disc(centre, 13, Green, DarkGreen);
    painter.disc(centre, 10, Ivory, Ivory);
    painter.disc(centre, 8, Blue, DarkBlue);
    painter.disc(centre, 5, Ivory, Ivory);
    painter.disc(centre, 3, Red, DarkRed);
    painter.end();
    cornerMark(tile, QStringLiteral("1"), Ink);
    return tile;
}

// --- Winds and dragons -------------------------------------------------------------------------

QImage drawWind(const QString &sign, const QString &letter, int scale) {
    QImage tile = blankFace(scale);
    character(tile, sign, 23, {15, 21}, Ink);
    cornerMark(tile, letter, Red);
    return tile;
}

QImage drawDragon(const QString &sign, const QColor &colour, int scale) {
    QImage tile = blankFace(scale);
    character(tile, sign, 26, {18, 18}, colour);
    return tile;
}

// The white dragon: an empty square in a blue double frame.
QImage drawWhiteDragon(int scale) {
    QImage tile = blankFace(scale);
    ShapePainter painter(&tile);
    painter.band(QRect(6, 5, 24, 26), 2, Blue);
    painter.band(QRect(10, 9, 16, 18), 1, SkyBlue);
    return tile;
}

// --- Seasons and flowers: a small picture over the name ----------------------------------------

void snowflake(QImage &tile) {
    ShapePainter painter(&tile);
    painter.pen(SkyBlue, 2);
    const QPoint c(17, 15);
    painter.drawLine(c + QPoint(0, -11), c + QPoint(0, 11));
    painter.drawLine(c + QPoint(-10, -6), c + QPoint(10, 6));
    painter.drawLine(c + QPoint(-10, 6), c + QPoint(10, -6));
    painter.pen(Blue);
    for (const QPoint tip : {QPoint(0, -8), QPoint(0, 8), QPoint(-7, -4), QPoint(7, 4),
                             QPoint(-7, 4), QPoint(7, -4)}) {
        painter.drawLine(c + tip, c + tip + QPoint(tip.y() / 3, -tip.x() / 3));
        painter.drawLine(c + tip, c + tip - QPoint(tip.y() / 3, -tip.x() / 3));
    }
}

void tulip(QImage &tile) {
    ShapePainter painter(&tile);
    painter.pen(Green, 2);
    painter.drawLine(17, 14, 17, 25);
    painter.pen(DarkGreen);
    painter.setBrush(Green);
    painter.drawPolygon(QPolygon({{17, 25}, {9, 16}, {11, 15}, {17, 22}}));
    painter.drawPolygon(QPolygon({{17, 25}, {25, 17}, {23, 16}, {17, 22}}));
    painter.pen(DarkRed);
    painter.setBrush(Red);
    painter.drawPolygon(QPolygon(
        {{11, 5}, {14, 8}, {17, 4}, {20, 8}, {23, 5}, {23, 11}, {20, 15}, {14, 15}, {11, 11}}));
}

void sun(QImage &tile) {
    ShapePainter painter(&tile);
    const QPoint c(17, 15);
    painter.pen(Red, 2);
    for (const QPoint ray : {QPoint(0, 11), QPoint(11, 0), QPoint(8, 8), QPoint(8, -8)}) {
        painter.drawLine(c + ray, c + ray * 7 / 11);
        painter.drawLine(c - ray, c - ray * 7 / 11);
    }
    painter.disc(c, 6, Orange, Red);
}

void autumnLeaf(QImage &tile) {
    ShapePainter painter(&tile);
    painter.pen(Brown);
    painter.setBrush(Orange);
    painter.drawPolygon(QPolygon({{17, 3},
                                  {20, 9},
                                  {26, 6},
                                  {24, 13},
                                  {30, 15},
                                  {23, 19},
                                  {24, 23},
                                  {17, 21},
                                  {10, 23},
                                  {11, 19},
                                  {4, 15},
                                  {10, 13},
                                  {8, 6},
                                  {14, 9}}));
    painter.pen(Brown);
    painter.drawLine(17, 8, 17, 27);
    painter.drawLine(17, 14, 11, 10);
    painter.drawLine(17, 14, 23, 10);
}

void bambooBranch(QImage &tile) {
    ShapePainter painter(&tile);
    painter.fill(QRect(15, 3, 5, 24), Green, DarkGreen);
    painter.pen(DarkGreen);
    painter.drawLine(15, 10, 18, 10);
    painter.drawLine(15, 18, 18, 18);
    painter.setBrush(LightGreen);
    painter.drawPolygon(QPolygon({{19, 10}, {29, 5}, {32, 6}, {21, 12}}));
    painter.drawPolygon(QPolygon({{19, 18}, {29, 17}, {31, 19}, {20, 20}}));
    painter.drawPolygon(QPolygon({{15, 14}, {5, 9}, {3, 11}, {14, 16}}));
}

void orchid(QImage &tile) {
    ShapePainter painter(&tile);
    painter.pen(DarkGreen);
    painter.drawLine(17, 18, 14, 26);
    painter.drawLine(17, 18, 22, 26);
    painter.pen(DarkBlue);
    painter.setBrush(Purple);
    painter.drawEllipse(QPoint(17, 6), 3, 5);
    painter.drawEllipse(QPoint(10, 12), 5, 3);
    painter.drawEllipse(QPoint(24, 12), 5, 3);
    painter.drawEllipse(QPoint(13, 18), 3, 3);
    painter.drawEllipse(QPoint(21, 18), 3, 3);
    painter.pen(Yellow);
    painter.setBrush(Yellow);
    painter.drawEllipse(QPoint(17, 13), 2, 2);
}

void chrysanthemum(QImage &tile) {
    ShapePainter painter(&tile);
    const QPoint c(17, 14);
    painter.pen(Orange);
    painter.setBrush(Yellow);
    for (const QPoint petal : {QPoint(0, -8), QPoint(6, -6), QPoint(8, 0), QPoint(6, 6),
                               QPoint(0, 8), QPoint(-6, 6), QPoint(-8, 0), QPoint(-6, -6)})
        painter.drawEllipse(c + petal, 3, 3);
    painter.disc(c, 5, Orange, Brown);
    painter.pen(DarkGreen);
    painter.drawLine(17, 23, 17, 27);
}

void plumBlossoms(QImage &tile) {
    ShapePainter painter(&tile);
    painter.pen(Brown, 2);
    painter.drawLine(4, 26, 15, 17);
    painter.drawLine(15, 17, 30, 14);
    painter.drawLine(15, 17, 19, 6);
    for (const QPoint centre : {QPoint(19, 7), QPoint(9, 21), QPoint(27, 13)}) {
        painter.pen(DarkRed);
        painter.setBrush(Pink);
        for (const QPoint petal :
             {QPoint(0, -3), QPoint(3, -1), QPoint(2, 3), QPoint(-2, 3), QPoint(-3, -1)})
            painter.drawEllipse(centre + petal, 2, 2);
        painter.fillRect(QRect(centre, QSize(2, 2)), Yellow);
    }
}

using Picture = void (*)(QImage &);

// The class mark: a band across the upper left corner in the class's colour.
// The band's edge runs through the middles of its steps, so at twice the size its steps are half
// as high.
void cornerBand(QImage &tile, const QColor &colour) {
    const int scale = scaleOf(tile);
    const int inside = scale * TileSize - 1;
    for (int y = 1; y < inside; ++y)
        for (int x = 1; x < inside; ++x)
            if (x + y <= 15 * scale - 1)
                tile.setPixelColor(x, y, colour);
}

QImage drawNamed(Picture picture, const QString &name, const QColor &classColour, int scale) {
    QImage tile = blankFace(scale);
    picture(tile);
    cornerBand(tile, classColour);
    bottomLabel(tile, name, classColour);
    return tile;
}

// --- All faces by code -------------------------------------------------------------------------

QImage drawHonour(const drawn::TileFace &face, int scale) {
    static const QString windSigns = QStringLiteral("北南東西");
    static const QString windLetters = QStringLiteral("NSEW");
    if (face.suit == drawn::TileSuit::Wind)
        return drawWind(windSigns.mid(face.number - 1, 1), windLetters.mid(face.number - 1, 1),
                        scale);
    switch (face.number) {
    case 1:
        return drawDragon(QStringLiteral("中"), Red, scale);
    case 2:
        return drawDragon(QStringLiteral("發"), Green, scale);
    default:
        return drawWhiteDragon(scale);
    }
}

QImage drawBonus(const drawn::TileFace &face, int scale) {
    struct Named {
        Picture picture;
        const char *name;
    };
    static const std::array<Named, 4> seasons = {
        {{snowflake, "WIN"}, {tulip, "SPR"}, {sun, "SUM"}, {autumnLeaf, "AUT"}}};
    static const std::array<Named, 4> flowers = {{{bambooBranch, "BAMBOO"},
                                                  {orchid, "ORCHID"},
                                                  {chrysanthemum, "MUM"},
                                                  {plumBlossoms, "PLUM"}}};
    const bool season = face.suit == drawn::TileSuit::Season;
    const Named &named = (season ? seasons : flowers)[std::size_t(face.number - 1)];
    return drawNamed(named.picture, QString::fromLatin1(named.name),
                     season ? SeasonColour : FlowerColour, scale);
}

QImage drawFace(const drawn::TileFace &face, int scale) {
    switch (face.suit) {
    case drawn::TileSuit::Characters:
        return drawCharacters(face.number, scale);
    case drawn::TileSuit::Bamboo:
        return face.number == 1 ? drawBird(scale) : drawBamboo(face.number, scale);
    case drawn::TileSuit::Circles:
        return face.number == 1 ? drawRing(scale) : drawCircles(face.number, scale);
    case drawn::TileSuit::Wind:
    case drawn::TileSuit::Dragon:
        return drawHonour(face, scale);
    default:
        return drawBonus(face, scale);
    }
}

// Without the font the characters would fall back to empty boxes: better no tile at all.
bool cjkFontInstalled() {
    return QFontInfo(QFont(CjkFamily)).family() == CjkFamily;
}

struct FaceRegistrations {
    FaceRegistrations() {
        for (int code = 1; code <= drawn::TileFaceCount; ++code)
            registrations.emplace_back(
                QStringLiteral("%1.bmp").arg(drawn::FirstTileId + code), [code](int scale) {
                    return cjkFontInstalled() ? withPalette(drawFace(drawn::tileFace(code), scale))
                                              : QImage();
                });
    }
    std::vector<ArtRegistration> registrations;
};

} // namespace

static FaceRegistrations faceRegistrations;
