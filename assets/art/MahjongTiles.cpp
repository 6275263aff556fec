// The 42 faces of the tile solitaire, 36 x 36 with at most 16 colours each, on ivory:
// characters (blue numeral over the red character), bamboo (a bird, then green sticks), circles
// (a large ring, then discs), the four winds, the three dragons, and the four seasons and four
// flowers with their names. Numbered tiles carry their digit, winds their letter, in the upper
// right corner. The Chinese characters come from the WenQuanYi Micro Hei font.
#include "ArtRegistry.h"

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

// --- Small lettering: a pixel font, crisp at 5 pixels high --------------------------------------

const QHash<QChar, QVector<const char *>> &pixelGlyphs() {
    static const QHash<QChar, QVector<const char *>> glyphs = {
        {'1', {".#.", "##.", ".#.", ".#.", "###"}},
        {'2', {"##.", "..#", ".#.", "#..", "###"}},
        {'3', {"##.", "..#", ".#.", "..#", "##."}},
        {'4', {"#.#", "#.#", "###", "..#", "..#"}},
        {'5', {"###", "#..", "##.", "..#", "##."}},
        {'6', {".##", "#..", "###", "#.#", "###"}},
        {'7', {"###", "..#", ".#.", ".#.", ".#."}},
        {'8', {"###", "#.#", "###", "#.#", "###"}},
        {'9', {"###", "#.#", "###", "..#", "##."}},
        {'A', {".#.", "#.#", "###", "#.#", "#.#"}},
        {'B', {"##.", "#.#", "##.", "#.#", "##."}},
        {'C', {".##", "#..", "#..", "#..", ".##"}},
        {'D', {"##.", "#.#", "#.#", "#.#", "##."}},
        {'E', {"###", "#..", "##.", "#..", "###"}},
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

int pixelTextWidth(const QString &text) {
    int width = -1;
    for (const QChar c : text)
        width += int(std::strlen(pixelGlyphs().value(c).value(0, "..."))) + 1;
    return width;
}

void pixelText(QImage &tile, int left, int top, const QString &text, const QColor &colour) {
    int x = left;
    for (const QChar c : text) {
        const QVector<const char *> rows = pixelGlyphs().value(c);
        for (int y = 0; y < rows.size(); ++y)
            for (int i = 0; rows[y][i] != 0; ++i)
                if (rows[y][i] == '#')
                    tile.setPixelColor(x + i, top + y, colour);
        x += int(std::strlen(rows.value(0, "..."))) + 1;
    }
}

// The index in the upper right corner.
void cornerMark(QImage &tile, const QString &mark, const QColor &colour) {
    pixelText(tile, TileSize - 3 - pixelTextWidth(mark), 2, mark, colour);
}

// A name centred along the bottom of the face.
void bottomLabel(QImage &tile, const QString &name, const QColor &colour) {
    pixelText(tile, (TileSize - pixelTextWidth(name)) / 2, TileSize - 8, name, colour);
}

// --- Chinese characters: rendered smooth, then reduced to ink and one half tone ---------------

QColor mix(const QColor &a, const QColor &b) {
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

// The coverage of a character, cropped to its ink.
QImage characterMask(const QString &character, int pixels) {
    QFont font(CjkFamily);
    font.setPixelSize(pixels);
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
void character(QImage &tile, const QString &text, int pixels, QPoint centre, const QColor &ink) {
    const QImage mask = characterMask(text, pixels);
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

QImage drawCharacters(int number) {
    static const QString numerals = QStringLiteral("一二三四五六七八九");
    QImage tile = blankFace();
    character(tile, numerals.mid(number - 1, 1), 14, {16, 10}, Blue);
    character(tile, QStringLiteral("萬"), 17, {18, 25}, Red);
    cornerMark(tile, QString::number(number), Ink);
    return tile;
}

// --- Bamboo ------------------------------------------------------------------------------------

struct Stick {
    int centreX;
    int top;
    bool red = false;
};

// A stick of five by nine pixels with a node in its middle.
void bambooStick(QImage &tile, const Stick &stick) {
    const QColor body = stick.red ? Red : Green;
    const QColor dark = stick.red ? DarkRed : DarkGreen;
    ShapePainter painter(&tile);
    painter.fill({stick.centreX - 2, stick.top, 5, 9}, body, dark);
    painter.fillRect(stick.centreX - 2, stick.top + 4, 5, 1, dark);
    painter.fillRect(stick.centreX - 1, stick.top + 1, 1, 3, LightGreen);
    painter.fillRect(stick.centreX - 1, stick.top + 5, 1, 3, LightGreen);
}

std::vector<Stick> stickLayout(int number) {
    switch (number) {
    case 2:
        return {{17, 8}, {17, 21}};
    case 3:
        return {{17, 8}, {11, 21}, {23, 21}};
    case 4:
        return {{12, 8}, {22, 8}, {12, 21}, {22, 21}};
    case 5:
        return {{9, 8}, {25, 8}, {17, 14, true}, {9, 21}, {25, 21}};
    case 6:
        return {{9, 8}, {17, 8}, {25, 8}, {9, 21}, {17, 21}, {25, 21}};
    case 7:
        return {{17, 3, true}, {9, 14}, {17, 14}, {25, 14}, {9, 25}, {17, 25}, {25, 25}};
    case 8:
        return {{7, 8}, {14, 8}, {21, 8}, {28, 8}, {7, 21}, {14, 21}, {21, 21}, {28, 21}};
    default:
        return {{8, 5},   {16, 5}, {24, 5},  {8, 15}, {16, 15, true},
                {24, 15}, {8, 25}, {16, 25}, {24, 25}};
    }
}

QImage drawBamboo(int number) {
    QImage tile = blankFace();
    for (const Stick &stick : stickLayout(number))
        bambooStick(tile, stick);
    cornerMark(tile, QString::number(number), Ink);
    return tile;
}

// The one of bamboo: a green bird with a red crest and a fanned tail, on a bamboo twig.
QImage drawBird() {
    QImage tile = blankFace();
    ShapePainter painter(&tile);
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

// A disc of eight pixels: a dark rim, the colour, an ivory ring and a dark eye.
void circleDot(QImage &tile, const Dot &dot) {
    static const std::array<const char *, 8> rows = {
        "..####..", ".#oooo#.", "#oo..oo#", "#o.##.o#",
        "#o.##.o#", "#oo..oo#", ".#oooo#.", "..####..",
    };
    const QColor rim = dot.colour.darker(160);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const char code = rows[y][x];
            if (code == '.')
                continue;
            tile.setPixelColor(dot.x - 4 + x, dot.y - 4 + y, code == 'o' ? dot.colour : rim);
        }
}

std::vector<Dot> dotLayout(int number) {
    switch (number) {
    case 2:
        return {{17, 12, Green}, {17, 27, Blue}};
    case 3:
        return {{9, 11, Blue}, {17, 20, Red}, {25, 29, Green}};
    case 4:
        return {{11, 13, Blue}, {23, 13, Green}, {11, 27, Green}, {23, 27, Blue}};
    case 5:
        return {{9, 11, Blue}, {25, 11, Green}, {17, 20, Red}, {9, 29, Green}, {25, 29, Blue}};
    case 6:
        return {{12, 11, Green}, {22, 11, Green}, {12, 20, Red},
                {22, 20, Red},   {12, 29, Red},   {22, 29, Red}};
    case 7:
        return {{7, 7, Green}, {15, 10, Green}, {23, 13, Green}, {12, 22, Red},
                {22, 22, Red}, {12, 30, Red},   {22, 30, Red}};
    case 8:
        return {{12, 7, Blue},  {22, 7, Blue},  {12, 15, Blue}, {22, 15, Blue},
                {12, 23, Blue}, {22, 23, Blue}, {12, 31, Blue}, {22, 31, Blue}};
    default:
        return {{8, 11, Blue}, {17, 11, Blue}, {26, 11, Blue},  {8, 20, Red},   {17, 20, Red},
                {26, 20, Red}, {8, 29, Green}, {17, 29, Green}, {26, 29, Green}};
    }
}

QImage drawCircles(int number) {
    QImage tile = blankFace();
    for (const Dot &dot : dotLayout(number))
        circleDot(tile, dot);
    cornerMark(tile, QString::number(number), Ink);
    return tile;
}

// The one of circles: one large ring of green, blue and red around a red eye.
QImage drawRing() {
    QImage tile = blankFace();
    ShapePainter painter(&tile);
    const QPoint centre(17, 19);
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
    character(tile, sign, 24, {17, 20}, Ink);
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
    painter.setBrush(Pink);
    painter.drawPolygon(QPolygon(
        {{11, 5}, {14, 8}, {17, 4}, {20, 8}, {23, 5}, {23, 11}, {20, 15}, {14, 15}, {11, 11}}));
}

void sun(QImage &tile) {
    ShapePainter painter(&tile);
    const QPoint c(17, 15);
    painter.setPen(QPen(Orange, 2));
    for (const QPoint ray : {QPoint(0, 11), QPoint(11, 0), QPoint(8, 8), QPoint(8, -8)}) {
        painter.drawLine(c + ray, c + ray * 7 / 11);
        painter.drawLine(c - ray, c - ray * 7 / 11);
    }
    painter.disc(c, 6, Yellow, Orange);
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

QImage drawNamed(Picture picture, const QString &name, const QColor &nameColour) {
    QImage tile = blankFace();
    picture(tile);
    bottomLabel(tile, name, nameColour);
    return tile;
}

// --- All faces by code -------------------------------------------------------------------------

QImage drawFace(int code) {
    if (code <= 9)
        return drawCharacters(code);
    if (code == 10)
        return drawBird();
    if (code <= 18)
        return drawBamboo(code - 9);
    if (code == 19)
        return drawRing();
    if (code <= 27)
        return drawCircles(code - 18);
    switch (code) {
    case 28:
        return drawWind(QStringLiteral("北"), QStringLiteral("N"));
    case 29:
        return drawWind(QStringLiteral("南"), QStringLiteral("S"));
    case 30:
        return drawWind(QStringLiteral("東"), QStringLiteral("E"));
    case 31:
        return drawWind(QStringLiteral("西"), QStringLiteral("W"));
    case 32:
        return drawDragon(QStringLiteral("中"), Red);
    case 33:
        return drawDragon(QStringLiteral("發"), Green);
    case 34:
        return drawWhiteDragon();
    case 35:
        return drawNamed(snowflake, QStringLiteral("WIN"), Red);
    case 36:
        return drawNamed(tulip, QStringLiteral("SPR"), Red);
    case 37:
        return drawNamed(sun, QStringLiteral("SUM"), Red);
    case 38:
        return drawNamed(autumnLeaf, QStringLiteral("AUT"), Red);
    case 39:
        return drawNamed(bambooBranch, QStringLiteral("BAMBOO"), Purple);
    case 40:
        return drawNamed(orchid, QStringLiteral("ORCHID"), Purple);
    case 41:
        return drawNamed(chrysanthemum, QStringLiteral("MUM"), Purple);
    default:
        return drawNamed(plumBlossoms, QStringLiteral("PLUM"), Purple);
    }
}

// Without the font the characters would fall back to empty boxes: better no tile at all.
bool cjkFontInstalled() {
    return QFontInfo(QFont(CjkFamily)).family() == CjkFamily;
}

struct FaceRegistrations {
    FaceRegistrations() {
        for (int code = 1; code <= 42; ++code)
            registrations.emplace_back(QStringLiteral("%1.bmp").arg(12000 + code), [code] {
                return cjkFontInstalled() ? withPalette(drawFace(code)) : QImage();
            });
    }
    std::vector<ArtRegistration> registrations;
};

} // namespace

static FaceRegistrations faceRegistrations;
