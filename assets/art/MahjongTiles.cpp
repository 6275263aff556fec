// The 42 faces of the tile solitaire, 36 x 36 with at most 16 colours each, on ivory:
// characters (a large blue numeral over the red character), bamboo (a bird, then green sticks),
// circles (a large ring, then discs), the four winds, the three dragons, and the four seasons
// and four flowers with their names. Numbered tiles carry a bold digit, winds their letter, in
// the upper right corner; seasons and flowers a corner band in the colour of their class, so a
// matching partner is found at a glance. The Chinese characters come from the WenQuanYi Micro
// Hei font.
#include "ArtRegistry.h"
#include "DrawnOrder.h"

#include <QFont>
#include <QFontInfo>
#include <QHash>
#include <QPainter>
#include <QVector>
#include <array>
#include <cstring>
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

// --- Lettering: pixel fonts, crisp at their size ------------------------------------------------

using Glyphs = QHash<QChar, QVector<const char *>>;

// Names along the bottom: 5 pixels high.
const Glyphs &smallGlyphs() {
    static const Glyphs glyphs = {
        {'A', {".#.", "#.#", "###", "#.#", "#.#"}},
        {'B', {"##.", "#.#", "##.", "#.#", "##."}},
        {'C', {".##", "#..", "#..", "#..", ".##"}},
        {'D', {"##.", "#.#", "#.#", "#.#", "##."}},
        {'H', {"#.#", "#.#", "###", "#.#", "#.#"}},
        {'I', {"###", ".#.", ".#.", ".#.", "###"}},
        {'L', {"#..", "#..", "#..", "#..", "###"}},
        {'M', {"#...#", "##.##", "#.#.#", "#...#", "#...#"}},
        {'N', {"#..#", "##.#", "#.##", "#..#", "#..#"}},
        {'O', {".#.", "#.#", "#.#", "#.#", ".#."}},
        {'P', {"##.", "#.#", "##.", "#..", "#.."}},
        {'R', {"##.", "#.#", "##.", "#.#", "#.#"}},
        {'S', {".##", "#..", ".#.", "..#", "##."}},
        {'T', {"###", ".#.", ".#.", ".#.", ".#."}},
        {'U', {"#.#", "#.#", "#.#", "#.#", "###"}},
        {'W', {"#...#", "#...#", "#.#.#", "##.##", "#...#"}},
    };
    return glyphs;
}

// Corner digits and wind letters: bold, 9 pixels high, with two-pixel stems, so that even 6, 8
// and 9 differ in many pixels.
const Glyphs &boldGlyphs() {
    static const Glyphs glyphs = {
        {'1',
         {"..##..", ".###..", "####..", "..##..", "..##..", "..##..", "..##..", "..##..",
          "######"}},
        {'2',
         {".####.", "##..##", "....##", "....##", "...##.", "..##..", ".##...", "##....",
          "######"}},
        {'3',
         {".####.", "##..##", "....##", "...##.", "..###.", "....##", "....##", "##..##",
          ".####."}},
        {'4',
         {"....##", "...###", "..####", ".##.##", "##..##", "######", "....##", "....##",
          "....##"}},
        {'5',
         {"######", "##....", "##....", "#####.", "....##", "....##", "....##", "##..##",
          ".####."}},
        {'6',
         {".####.", "##..##", "##....", "#####.", "##..##", "##..##", "##..##", "##..##",
          ".####."}},
        {'7',
         {"######", "....##", "....##", "...##.", "...##.", "..##..", "..##..", "..##..",
          "..##.."}},
        {'8',
         {".####.", "##..##", "##..##", "##..##", ".####.", "##..##", "##..##", "##..##",
          ".####."}},
        {'9',
         {".####.", "##..##", "##..##", "##..##", ".#####", "....##", "....##", "##..##",
          ".####."}},
        {'N',
         {"##..##", "###.##", "###.##", "######", "##.###", "##.###", "##..##", "##..##",
          "##..##"}},
        {'S',
         {".####.", "##..##", "##....", ".###..", "..###.", "....##", "....##", "##..##",
          ".####."}},
        {'E',
         {"######", "##....", "##....", "##....", "#####.", "##....", "##....", "##....",
          "######"}},
        {'W',
         {"#....#", "#....#", "#....#", "#.##.#", "#.##.#", "#.##.#", "######", "##..##",
          "#....#"}},
    };
    return glyphs;
}

int glyphWidth(const Glyphs &glyphs, QChar c) {
    return int(std::strlen(glyphs.value(c).value(0, "...")));
}

int pixelTextWidth(const Glyphs &glyphs, const QString &text) {
    int width = -1;
    for (const QChar c : text)
        width += glyphWidth(glyphs, c) + 1;
    return width;
}

void pixelText(QImage &tile, const Glyphs &glyphs, QPoint topLeft, const QString &text,
               const QColor &colour) {
    int x = topLeft.x();
    for (const QChar c : text) {
        const QVector<const char *> rows = glyphs.value(c);
        for (int y = 0; y < rows.size(); ++y)
            for (int i = 0; rows[y][i] != 0; ++i)
                if (rows[y][i] == '#')
                    tile.setPixelColor(x + i, topLeft.y() + y, colour);
        x += glyphWidth(glyphs, c) + 1;
    }
}

// The index in the upper right corner; every picture keeps clear of it.
void cornerMark(QImage &tile, const QString &mark, const QColor &colour) {
    pixelText(tile, boldGlyphs(), {TileSize - 3 - pixelTextWidth(boldGlyphs(), mark), 2}, mark,
              colour);
}

// A name centred along the bottom of the face.
void bottomLabel(QImage &tile, const QString &name, const QColor &colour) {
    pixelText(tile, smallGlyphs(),
              {(TileSize - pixelTextWidth(smallGlyphs(), name)) / 2, TileSize - 8}, name, colour);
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
    const QImage mask = characterMask(text, pixels, bold);
    const QColor half = mix(ink, Ivory);
    const QPoint corner = centre - QPoint(mask.width() / 2, mask.height() / 2);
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

QImage blankFace() {
    QImage tile(TileSize, TileSize, QImage::Format_RGB32);
    tile.fill(Ivory);
    QPainter painter(&tile);
    painter.setPen(Frame);
    painter.drawRect(0, 0, TileSize - 1, TileSize - 1);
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

// A painter for crisp shapes without smoothing, so the colours stay few.
struct ShapePainter : QPainter {
    explicit ShapePainter(QImage *tile) : QPainter(tile) { setRenderHint(Antialiasing, false); }
    void fill(const QRect &rect, const QColor &colour, const QColor &outline) {
        setPen(outline);
        setBrush(colour);
        drawRect(rect.adjusted(0, 0, -1, -1));
    }
    void disc(QPoint centre, int radius, const QColor &colour, const QColor &outline) {
        setPen(outline);
        setBrush(colour);
        drawEllipse(centre, radius, radius);
    }
};

// --- Characters --------------------------------------------------------------------------------

// A pale rim around every ink pixel of an area, as a soft bold, so that the strokes of one
// numeral cover clearly more of the face than the strokes it shares with another.
void rimAround(QImage &tile, const QRect &area, const QColor &ink, const QColor &rim) {
    const QImage before = tile.copy();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            if (before.pixelColor(x, y) != Ivory)
                continue;
            for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
                if (before.pixelColor(QPoint(x, y) + step) == ink)
                    tile.setPixelColor(x, y, rim);
        }
}

// The numeral fills the upper part beside the corner digit; the character 萬 is the same on
// all nine, so it sits smaller below.
QImage drawCharacters(int number) {
    static const QString numerals = QStringLiteral("一二三四五六七八九");
    const QRect numeralBox(1, 1, 25, 21);
    QImage tile = blankFace();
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
    painter.fill({QPoint(left, stick.top), size}, body, dark);
    painter.fillRect(left, node, size.width(), 1, dark);
    painter.fillRect(left + 1, stick.top + 1, 1, node - stick.top - 1, LightGreen);
    painter.fillRect(left + 1, node + 1, 1, stick.top + size.height() - node - 2, LightGreen);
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

QImage drawBamboo(int number) {
    QImage tile = blankFace();
    for (const Stick &stick : stickLayout(number))
        bambooStick(tile, stick, stickSize(number));
    cornerMark(tile, QString::number(number), Ink);
    return tile;
}

// The one of bamboo: a green bird with a red crest and a fanned tail, on a bamboo twig.
QImage drawBird() {
    QImage tile = blankFace();
    ShapePainter painter(&tile);
    // Down and to the left, clear of the corner digit.
    painter.translate(-2, 2);
    painter.setPen(DarkGreen);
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
    painter.setPen(Red);
    painter.setBrush(Red);
    painter.drawPolygon(QPolygon({{22, 8}, {24, 4}, {26, 8}}));
    painter.setPen(Orange);
    painter.setBrush(Orange);
    painter.drawPolygon(QPolygon({{28, 11}, {32, 13}, {28, 14}}));
    painter.fillRect(25, 11, 2, 2, Ink);
    painter.setPen(Brown);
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

void circleDot(QImage &tile, const Dot &dot, const DotPattern &pattern) {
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

QImage drawCircles(int number) {
    QImage tile = blankFace();
    for (const Dot &dot : dotLayout(number))
        circleDot(tile, dot, dotPattern(number));
    cornerMark(tile, QString::number(number), Ink);
    return tile;
}

// The one of circles: one large ring of green, blue and red around a red eye.
QImage drawRing() {
    QImage tile = blankFace();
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

QImage drawWind(const QString &sign, const QString &letter) {
    QImage tile = blankFace();
    character(tile, sign, 23, {15, 21}, Ink);
    cornerMark(tile, letter, Red);
    return tile;
}

QImage drawDragon(const QString &sign, const QColor &colour) {
    QImage tile = blankFace();
    character(tile, sign, 26, {18, 18}, colour);
    return tile;
}

// The white dragon: an empty square in a blue double frame.
QImage drawWhiteDragon() {
    QImage tile = blankFace();
    ShapePainter painter(&tile);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Blue);
    painter.drawRect(6, 5, 23, 25);
    painter.drawRect(7, 6, 21, 23);
    painter.setPen(SkyBlue);
    painter.drawRect(10, 9, 15, 17);
    return tile;
}

// --- Seasons and flowers: a small picture over the name ----------------------------------------

void snowflake(QImage &tile) {
    ShapePainter painter(&tile);
    painter.setPen(QPen(SkyBlue, 2));
    const QPoint c(17, 15);
    painter.drawLine(c + QPoint(0, -11), c + QPoint(0, 11));
    painter.drawLine(c + QPoint(-10, -6), c + QPoint(10, 6));
    painter.drawLine(c + QPoint(-10, 6), c + QPoint(10, -6));
    painter.setPen(QPen(Blue, 1));
    for (const QPoint tip : {QPoint(0, -8), QPoint(0, 8), QPoint(-7, -4), QPoint(7, 4),
                             QPoint(-7, 4), QPoint(7, -4)}) {
        painter.drawLine(c + tip, c + tip + QPoint(tip.y() / 3, -tip.x() / 3));
        painter.drawLine(c + tip, c + tip - QPoint(tip.y() / 3, -tip.x() / 3));
    }
}

void tulip(QImage &tile) {
    ShapePainter painter(&tile);
    painter.setPen(QPen(Green, 2));
    painter.drawLine(17, 14, 17, 25);
    painter.setPen(DarkGreen);
    painter.setBrush(Green);
    painter.drawPolygon(QPolygon({{17, 25}, {9, 16}, {11, 15}, {17, 22}}));
    painter.drawPolygon(QPolygon({{17, 25}, {25, 17}, {23, 16}, {17, 22}}));
    painter.setPen(DarkRed);
    painter.setBrush(Red);
    painter.drawPolygon(QPolygon(
        {{11, 5}, {14, 8}, {17, 4}, {20, 8}, {23, 5}, {23, 11}, {20, 15}, {14, 15}, {11, 11}}));
}

void sun(QImage &tile) {
    ShapePainter painter(&tile);
    const QPoint c(17, 15);
    painter.setPen(QPen(Red, 2));
    for (const QPoint ray : {QPoint(0, 11), QPoint(11, 0), QPoint(8, 8), QPoint(8, -8)}) {
        painter.drawLine(c + ray, c + ray * 7 / 11);
        painter.drawLine(c - ray, c - ray * 7 / 11);
    }
    painter.disc(c, 6, Orange, Red);
}

void autumnLeaf(QImage &tile) {
    ShapePainter painter(&tile);
    painter.setPen(Brown);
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
    painter.setPen(QPen(Brown, 1));
    painter.drawLine(17, 8, 17, 27);
    painter.drawLine(17, 14, 11, 10);
    painter.drawLine(17, 14, 23, 10);
}

void bambooBranch(QImage &tile) {
    ShapePainter painter(&tile);
    painter.setPen(DarkGreen);
    painter.setBrush(Green);
    painter.drawRect(15, 3, 4, 23);
    painter.drawLine(15, 10, 18, 10);
    painter.drawLine(15, 18, 18, 18);
    painter.setBrush(LightGreen);
    painter.drawPolygon(QPolygon({{19, 10}, {29, 5}, {32, 6}, {21, 12}}));
    painter.drawPolygon(QPolygon({{19, 18}, {29, 17}, {31, 19}, {20, 20}}));
    painter.drawPolygon(QPolygon({{15, 14}, {5, 9}, {3, 11}, {14, 16}}));
}

void orchid(QImage &tile) {
    ShapePainter painter(&tile);
    painter.setPen(QPen(DarkGreen, 1));
    painter.drawLine(17, 18, 14, 26);
    painter.drawLine(17, 18, 22, 26);
    painter.setPen(DarkBlue);
    painter.setBrush(Purple);
    painter.drawEllipse(QPoint(17, 6), 3, 5);
    painter.drawEllipse(QPoint(10, 12), 5, 3);
    painter.drawEllipse(QPoint(24, 12), 5, 3);
    painter.drawEllipse(QPoint(13, 18), 3, 3);
    painter.drawEllipse(QPoint(21, 18), 3, 3);
    painter.setPen(Yellow);
    painter.setBrush(Yellow);
    painter.drawEllipse(QPoint(17, 13), 2, 2);
}

void chrysanthemum(QImage &tile) {
    ShapePainter painter(&tile);
    const QPoint c(17, 14);
    painter.setPen(Orange);
    painter.setBrush(Yellow);
    for (const QPoint petal : {QPoint(0, -8), QPoint(6, -6), QPoint(8, 0), QPoint(6, 6),
                               QPoint(0, 8), QPoint(-6, 6), QPoint(-8, 0), QPoint(-6, -6)})
        painter.drawEllipse(c + petal, 3, 3);
    painter.disc(c, 5, Orange, Brown);
    painter.setPen(QPen(DarkGreen, 1));
    painter.drawLine(17, 23, 17, 27);
}

void plumBlossoms(QImage &tile) {
    ShapePainter painter(&tile);
    painter.setPen(QPen(Brown, 2));
    painter.drawLine(4, 26, 15, 17);
    painter.drawLine(15, 17, 30, 14);
    painter.drawLine(15, 17, 19, 6);
    for (const QPoint centre : {QPoint(19, 7), QPoint(9, 21), QPoint(27, 13)}) {
        painter.setPen(DarkRed);
        painter.setBrush(Pink);
        for (const QPoint petal :
             {QPoint(0, -3), QPoint(3, -1), QPoint(2, 3), QPoint(-2, 3), QPoint(-3, -1)})
            painter.drawEllipse(centre + petal, 2, 2);
        painter.setPen(Yellow);
        painter.setBrush(Yellow);
        painter.drawRect(centre.x(), centre.y(), 1, 1);
    }
}

using Picture = void (*)(QImage &);

// The class mark: a band across the upper left corner in the class's colour.
void cornerBand(QImage &tile, const QColor &colour) {
    for (int y = 1; y < TileSize - 1; ++y)
        for (int x = 1; x < TileSize - 1; ++x)
            if (x + y <= 14)
                tile.setPixelColor(x, y, colour);
}

QImage drawNamed(Picture picture, const QString &name, const QColor &classColour) {
    QImage tile = blankFace();
    picture(tile);
    cornerBand(tile, classColour);
    bottomLabel(tile, name, classColour);
    return tile;
}

// --- All faces by code -------------------------------------------------------------------------

QImage drawHonour(const drawn::TileFace &face) {
    static const QString windSigns = QStringLiteral("北南東西");
    static const QString windLetters = QStringLiteral("NSEW");
    if (face.suit == drawn::TileSuit::Wind)
        return drawWind(windSigns.mid(face.number - 1, 1), windLetters.mid(face.number - 1, 1));
    switch (face.number) {
    case 1:
        return drawDragon(QStringLiteral("中"), Red);
    case 2:
        return drawDragon(QStringLiteral("發"), Green);
    default:
        return drawWhiteDragon();
    }
}

QImage drawBonus(const drawn::TileFace &face) {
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
                     season ? SeasonColour : FlowerColour);
}

QImage drawFace(const drawn::TileFace &face) {
    switch (face.suit) {
    case drawn::TileSuit::Characters:
        return drawCharacters(face.number);
    case drawn::TileSuit::Bamboo:
        return face.number == 1 ? drawBird() : drawBamboo(face.number);
    case drawn::TileSuit::Circles:
        return face.number == 1 ? drawRing() : drawCircles(face.number);
    case drawn::TileSuit::Wind:
    case drawn::TileSuit::Dragon:
        return drawHonour(face);
    default:
        return drawBonus(face);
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
                QStringLiteral("%1.bmp").arg(drawn::FirstTileId + code), [code] {
                    return cjkFontInstalled() ? withPalette(drawFace(drawn::tileFace(code)))
                                              : QImage();
                });
    }
    std::vector<ArtRegistration> registrations;
};

} // namespace

static FaceRegistrations faceRegistrations;
