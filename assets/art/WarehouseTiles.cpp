// The four tiles of the warehouse, 32 x 32 with at most 16 colours: a wooden crate, the elf
// Leopold on floor and on a marked place, and a red brick wall. The elf tiles are combined
// with the floor by AND, so their ground is white (or the grey of the mark). Each is drawn a
// second time at twice the size with lines one pixel thin and an elf of finer pixels.
#include "ArtRegistry.h"
#include "ScaledCanvas.h"

#include <QHash>
#include <QPainter>
#include <array>
#include <span>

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

QImage blankTile(int scale, const QColor &ground) {
    QImage tile = scaledCanvas(QSize(TileSize, TileSize), scale, QImage::Format_RGB32);
    tile.fill(ground);
    return tile;
}

// One pixel of the picture at its scale: edges, seams and highlights are this thin.
qreal hairline(const QImage &tile) {
    return 1 / tile.devicePixelRatio();
}

// Vertical planks between two cross rails, with nail heads at the rail ends.
QImage drawCrate(int scale) {
    const QColor outline(60, 34, 14);
    const QColor dark(112, 66, 28);
    const QColor mid(168, 108, 50);
    const QColor light(212, 158, 92);
    const QColor nail(40, 40, 40);
    QImage tile = blankTile(scale, mid);
    const qreal hair = hairline(tile);
    QPainter painter(&tile);
    // Planks: a light left edge and a dark seam on the right of each.
    const std::array<int, 5> seams = {1, 8, 16, 23, 31};
    for (std::size_t i = 0; i + 1 < seams.size(); ++i) {
        painter.fillRect(QRectF(seams[i], 1, hair, 30), light);
        painter.fillRect(QRectF(seams[i + 1] - hair, 1, hair, 30), dark);
        // A short grain line, placed differently on every plank.
        painter.fillRect(QRectF(seams[i] + 3, 9 + 4 * int(i), hair, 5), dark);
    }
    for (const int top : {2, 25}) {
        painter.fillRect(1, top, 30, 5, light);
        painter.fillRect(QRectF(1, top + 5 - hair, 30, hair), dark);
        painter.fillRect(QRectF(1, top - hair, 30, hair), outline);
        painter.fillRect(3, top + 2, 2, 1, nail);
        painter.fillRect(27, top + 2, 2, 1, nail);
    }
    painter.fillRect(QRectF(0, 0, TileSize, hair), outline);
    painter.fillRect(QRectF(0, TileSize - hair, TileSize, hair), outline);
    painter.fillRect(QRectF(0, 0, hair, TileSize), outline);
    painter.fillRect(QRectF(TileSize - hair, 0, hair, TileSize), outline);
    return withPalette(tile);
}

// Courses of bricks with mortar between them, every other course shifted by half a brick,
// so neighbouring wall tiles continue the bond.
QImage drawBrickWall(int scale) {
    const QColor mortar(196, 186, 172);
    const QColor brick(172, 42, 30);
    const QColor highlight(212, 88, 62);
    const QColor shade(116, 26, 18);
    const QColor speck(142, 34, 24);
    QImage tile = blankTile(scale, mortar);
    const qreal hair = hairline(tile);
    QPainter painter(&tile);
    for (int course = 0; course < 4; ++course) {
        const int y = course * 8;
        const int shift = course % 2 == 0 ? 0 : -8;
        for (int x = shift; x < TileSize; x += 16) {
            painter.fillRect(x, y, 15, 7, brick);
            painter.fillRect(QRectF(x, y, 15, hair), highlight);
            painter.fillRect(QRectF(x, y, hair, 7), highlight);
            painter.fillRect(QRectF(x, y + 7 - hair, 15, hair), shade);
            painter.fillRect(QRectF(x + 15 - hair, y + hair, hair, 7 - hair), shade);
            painter.fillRect(QRectF(x + 4 + course, y + 3, 2, hair), speck);
            painter.fillRect(QRectF(x + 10 - course, y + 4, hair, hair), speck);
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

// The same elf at twice the size: a one-pixel outline, a round pompom, a smile, a belt buckle.
const std::array<const char *, 2 *TileSize> FineElfHalves = {
    "................................", "................................",
    ".............................KKK", "...........................KKYYY",
    "..........................KYYYYY", "..........................KYYYYY",
    "..........................KYYYYY", "...........................KKYYY",
    ".............................KKK", ".............................KGG",
    "............................KKGG", "...........................KKGGG",
    "...........................KggGG", "..........................KKggGG",
    "..........................KgggGG", ".........................KKggGGG",
    ".........................KgggGGG", "........................KKggGGGG",
    "........................KgggGGGG", ".......................KKggGGGGG",
    ".......................KgggGGGGG", ".....................KKggGGGGGGG",
    ".....................KggGGGGGGGG", "...................KKgggGGGGGGGG",
    "...................Kgggggggggggg", "..................KKgggggggggggg",
    "..................KKgggggggggggg", "...................Kgggggggggggg",
    "...................KKSSSSSSSSSSS", "....................KSSSSSSSSSSS",
    "..............KK....KSSSSSSSSSSS", "..............KSKK..KSSSSSSSSSSS",
    "..............KSSSKKKSSSKKSSSSSS", "..............KSSSSSSSSSKKSSSSSS",
    "...............KSSSSSSSSKKSSSSSS", "................KKSSSSSSSSSSSSSS",
    "..................KKKSSSSSSSSSSS", "....................KSSSSSSSSSSS",
    "....................KKSSSSSRSSSS", ".....................KKSSSSSRRRR",
    "......................KSSSSSSSSS", "......................KSSSSSSSSS",
    "...................KKKggGGGGGGGG", ".................KKKGgggGGGGGGGG",
    ".................KggGGKOOOOOOOOO", "...............KKggGGGKOOOOOOOOO",
    "...............KgggGGGKOOOOOOOOO", "..............KKggGGGKOOOOOOOOOO",
    "..............KgggGGGKOOOOOOOOOO", "..............KgggGGGKOOOOOOOYYY",
    "..............KSSSSSKKKKKKKKKYKK", "..............KSSSSSKKKKKKKKKYKK",
    "...............KKKKKKOOOOOOOOYYY", "....................KOOOOOOOOOOO",
    "....................KOOOOOOOOOOO", ".....................KOOKOOOKOOO",
    "......................KRRRRRRRRK", "......................KRRRRRRRRK",
    "......................KRRRRRRRRK", "......................KRRRRRRRRK",
    "...................KggggggggKKKK", "..................KggggggggggK..",
    "..................KKgggggggggK..", "...................KKKKKKKKKK..."};

std::span<const char *const> elfHalves(int scale) {
    if (scale == 1)
        return ElfHalves;
    return FineElfHalves;
}

QColor elfColour(char code) {
    static const QHash<char, QColor> colours = {
        {'K', QColor(0, 0, 0)},     {'G', QColor(0, 168, 0)},     {'g', QColor(0, 104, 0)},
        {'Y', QColor(255, 216, 0)}, {'S', QColor(250, 204, 164)}, {'O', QColor(128, 128, 0)},
        {'R', QColor(220, 20, 20)},
    };
    return colours.value(code);
}

// The elf over a ground given per tile pixel for the cells the figure leaves free.
template <typename Ground> QImage drawElf(Ground ground, int scale) {
    const std::span<const char *const> halves = elfHalves(scale);
    const int size = int(halves.size());
    QImage tile(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y) {
        const QByteArray half(halves[std::size_t(y)]);
        for (int x = 0; x < size; ++x) {
            const char code = half[x < size / 2 ? x : size - 1 - x];
            tile.setPixelColor(x, y, code == '.' ? ground(x / scale, y / scale) : elfColour(code));
        }
    }
    return withPalette(tile);
}

QImage drawElfOnFloor(int scale) {
    return drawElf([](int, int) { return QColor(Qt::white); }, scale);
}

// The ground of a marked place: the mark's grey square from pixel 2, a lighter inside.
QImage drawElfOnMark(int scale) {
    return drawElf(
        [](int x, int y) {
            if (x < 2 || y < 2)
                return QColor(Qt::white);
            const bool edge = x < 5 || y < 5 || x > 28 || y > 28;
            return edge ? QColor(128, 128, 128) : QColor(192, 192, 192);
        },
        scale);
}

} // namespace

static ArtRegistration crateRegistration("3777.bmp", drawCrate);
static ArtRegistration elfRegistration("3778.bmp", drawElfOnFloor);
static ArtRegistration wallRegistration("3779.bmp", drawBrickWall);
static ArtRegistration elfOnMarkRegistration("3780.bmp", drawElfOnMark);
