// The four tiles of the warehouse, 32 x 32 with at most 16 colours: a wooden crate, the elf
// Leopold on floor and on a marked place, and a red brick wall. The elf tiles are combined
// with the floor by AND, so their ground is white (or the grey of the mark).
#include "ArtRegistry.h"

#include <QHash>
#include <QPainter>
#include <array>

namespace {

constexpr int TileSize = 32;
constexpr int MaxColours = 16;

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

// Vertical planks between two cross rails, with nail heads at the rail ends.
QImage drawCrate() {
    const QColor outline(60, 34, 14);
    const QColor dark(112, 66, 28);
    const QColor mid(168, 108, 50);
    const QColor light(212, 158, 92);
    const QColor nail(40, 40, 40);
    QImage tile(TileSize, TileSize, QImage::Format_RGB32);
    tile.fill(mid);
    QPainter painter(&tile);
    // Planks: a light left edge and a dark seam on the right of each.
    const std::array<int, 5> seams = {1, 8, 16, 23, 31};
    for (std::size_t i = 0; i + 1 < seams.size(); ++i) {
        painter.fillRect(seams[i], 1, 1, 30, light);
        painter.fillRect(seams[i + 1] - 1, 1, 1, 30, dark);
        // A short grain line, placed differently on every plank.
        painter.fillRect(seams[i] + 3, 9 + 4 * int(i), 1, 5, dark);
    }
    for (const int top : {2, 25}) {
        painter.fillRect(1, top, 30, 5, light);
        painter.fillRect(1, top + 4, 30, 1, dark);
        painter.fillRect(1, top - 1, 30, 1, outline);
        painter.fillRect(3, top + 2, 2, 1, nail);
        painter.fillRect(27, top + 2, 2, 1, nail);
    }
    painter.setPen(outline);
    painter.drawRect(0, 0, TileSize - 1, TileSize - 1);
    return withPalette(tile);
}

// Courses of bricks with mortar between them, every other course shifted by half a brick,
// so neighbouring wall tiles continue the bond.
QImage drawBrickWall() {
    const QColor mortar(196, 186, 172);
    const QColor brick(172, 42, 30);
    const QColor highlight(212, 88, 62);
    const QColor shade(116, 26, 18);
    const QColor speck(142, 34, 24);
    QImage tile(TileSize, TileSize, QImage::Format_RGB32);
    tile.fill(mortar);
    QPainter painter(&tile);
    for (int course = 0; course < 4; ++course) {
        const int y = course * 8;
        const int shift = course % 2 == 0 ? 0 : -8;
        for (int x = shift; x < TileSize; x += 16) {
            painter.fillRect(x, y, 15, 7, brick);
            painter.fillRect(x, y, 15, 1, highlight);
            painter.fillRect(x, y, 1, 7, highlight);
            painter.fillRect(x, y + 6, 15, 1, shade);
            painter.fillRect(x + 14, y + 1, 1, 6, shade);
            painter.fillRect(x + 4 + course, y + 3, 2, 1, speck);
            painter.fillRect(x + 10 - course, y + 4, 1, 1, speck);
        }
    }
    return withPalette(tile);
}

// Left halves of the elf, mirrored at the middle: black outline, green pointed hat with a
// yellow pompom, skin face with pointed ears, green sleeves, olive coat, red legs, green shoes.
const std::array<const char *, TileSize> ElfHalves = {
    "................", "..............KK", ".............KYY", ".............KYY",
    "..............KK", "..............KG", ".............KgG", ".............KgG",
    "............KgGG", "............KgGG", "...........KgGGG", "..........KgGGGG",
    ".........Kgggggg", ".........Kgggggg", "..........KSSSSS", ".......KK.KSSSSS",
    ".......KSKKSKSSS", "........KSSSKSSS", "..........KSSSSS", "..........KSSSRR",
    "...........KSSSS", ".........KKgGGGG", "........KgGKOOOO", ".......KgGGKOOOO",
    ".......KgGKOOOOO", ".......KSSKKKKKY", "........KKKOOOOO", "..........KOKOKO",
    "...........KRRRK", "...........KRRRK", ".........KggggKK", ".........KKKKK..",
};

QColor elfColour(char code) {
    static const QHash<char, QColor> colours = {
        {'K', QColor(0, 0, 0)},     {'G', QColor(0, 168, 0)},     {'g', QColor(0, 104, 0)},
        {'Y', QColor(255, 216, 0)}, {'S', QColor(250, 204, 164)}, {'O', QColor(128, 128, 0)},
        {'R', QColor(220, 20, 20)},
    };
    return colours.value(code);
}

// The elf over a ground given per pixel for the cells the figure leaves free.
template <typename Ground> QImage drawElf(Ground ground) {
    QImage tile(TileSize, TileSize, QImage::Format_RGB32);
    for (int y = 0; y < TileSize; ++y) {
        const QByteArray half(ElfHalves[y]);
        for (int x = 0; x < TileSize; ++x) {
            const char code = half[x < 16 ? x : TileSize - 1 - x];
            tile.setPixelColor(x, y, code == '.' ? ground(x, y) : elfColour(code));
        }
    }
    return withPalette(tile);
}

QImage drawElfOnFloor() {
    return drawElf([](int, int) { return QColor(Qt::white); });
}

// The ground of a marked place: the mark's grey square from pixel 2, a lighter inside.
QImage drawElfOnMark() {
    return drawElf([](int x, int y) {
        if (x < 2 || y < 2)
            return QColor(Qt::white);
        const bool edge = x < 5 || y < 5 || x > 28 || y > 28;
        return edge ? QColor(128, 128, 128) : QColor(192, 192, 192);
    });
}

} // namespace

static ArtRegistration crateRegistration("3777.bmp", drawCrate);
static ArtRegistration elfRegistration("3778.bmp", drawElfOnFloor);
static ArtRegistration wallRegistration("3779.bmp", drawBrickWall);
static ArtRegistration elfOnMarkRegistration("3780.bmp", drawElfOnMark);
