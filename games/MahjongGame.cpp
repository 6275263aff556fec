/*
 * Deals, tests and paints the tile solitaire on a Board array of face codes indexed
 * [column][row][layer], where 0 marks an empty place. deal shuffles a bag of 144 codes and stacks
 * it on the Layout heights; isFree decides which tiles may be taken; hitAt turns a mouse point
 * into a free tile through MahjongGeometry; click collects two selections and resolvePair removes
 * them when their match classes agree. The array has spare columns 0 and 17 and layers above the
 * last played one, so isFree's reads of neighbours and of the layer above stay inside it.
 */
#include "games/MahjongGame.h"

#include "platform/Conversions.h"
#include "platform/Random.h"
#include "platform/Resources.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

constexpr int SwapCount = 1000;
constexpr int CentredWidth = 600;

// Codes 1..34 four times each, then the eight seasons and flowers once: positions 1..144.
std::array<int, MahjongGame::TileTotal + 1> filledBag() {
    std::array<int, MahjongGame::TileTotal + 1> bag{};
    // Position code + 34 * copy puts the four copies of codes 1..34 at 1..136, and code + 102 puts
    // codes 35..42 at 137..144; index 0 is unused, as on the board.
    for (int code = 1; code < MahjongGame::FirstSeason; ++code)
        for (int copy = 0; copy < 4; ++copy)
            bag[code + 34 * copy] = code;
    for (int code = MahjongGame::FirstSeason; code <= MahjongGame::FaceCount; ++code)
        bag[code + 102] = code;
    return bag;
}

} // namespace

// The digits add up to 144, one place per tile in the bag, and none exceeds 2, so layers 3 to 5
// stay empty.
const QStringList MahjongGame::Layout = {
    QStringLiteral("0000000000000000"), QStringLiteral("2222022222022220"),
    QStringLiteral("2112021212021120"), QStringLiteral("2012021012021020"),
    QStringLiteral("2012221012221020"), QStringLiteral("2011111011111020"),
    QStringLiteral("2000000000000020"), QStringLiteral("2111110201111120"),
    QStringLiteral("2222221212222220"), QStringLiteral("0000000000000000"),
};

// A box wider than 600 pixels shifts the stack right by half the excess: paintWidth 800 gives offX
// (800 - 600) / 2 = 100; narrower boxes start at 0.
MahjongGeometry::MahjongGeometry(int paintWidth)
    : offX(paintWidth > CentredWidth ? (paintWidth - CentredWidth) / 2 : 0) {}

// Example with offX 100: column 2, row 3, layer 2 gives x = 72 + 6 + 100 = 178 and y = 108 - 6 =
// 102.
QPoint MahjongGeometry::faceCorner(const TilePlace &place) const {
    const int shift = LayerShift * (place.layer - 1);
    return {TileSize * place.col + shift + offX, TileSize * place.row - shift};
}

// Inverts faceCorner for one layer: point (178, 102) at layer 2 with offX 100 gives ((178 - 100 -
// 6) / 36, (102 + 6) / 36) = (2, 3). floorDiv keeps points left of or above the stack at negative
// indices instead of rounding them onto column or row 0.
QPoint MahjongGeometry::placeAt(int x, int y, int layer) const {
    const int shift = LayerShift * (layer - 1);
    return {platform::floorDiv(x - offX - shift, TileSize),
            platform::floorDiv(y + shift, TileSize)};
}

MahjongTiles MahjongTiles::load() {
    MahjongTiles tiles;
    for (int code = 1; code <= MahjongGame::FaceCount; ++code)
        // Plain 32-bit copies: the board blits them 144 times a paint.
        tiles.faces[code - 1] =
            platform::loadBitmap(FirstId + code).convertToFormat(QImage::Format_RGB32);
    return tiles;
}

void MahjongGame::deal() {
    std::array<int, TileTotal + 1> bag = filledBag();
    // Clearing before stacking keeps tiles of an earlier deal out of places the layout leaves
    // empty.
    std::memset(Board, 0, sizeof Board);
    for (int swap = 0; swap < SwapCount; ++swap) {
        const int i = platform::random(TileTotal) + 1;
        const int j = platform::random(TileTotal) + 1;
        std::swap(bag[i], bag[j]);
    }
    int k = 1;
    for (int row = 1; row <= LastRow; ++row)
        for (int col = 1; col <= LastCol; ++col) {
            // Rows then columns are filled, each place from layer 1 upward with the next bag
            // entries; k ends one past the last tile used, so TileCount becomes 144 with this
            // layout.
            const int height = Layout[row - 1][col - 1].digitValue();
            for (int layer = 1; layer <= height; ++layer)
                Board[col][row][layer] = static_cast<unsigned char>(bag[k++]);
        }
    TileCount = k - 1;
    Sel1 = {};
    Sel2 = {};
}

// A tile is free when nothing lies on it and the place to its left or right on the same layer is
// empty; column 0 and 17 are never filled, so tiles at either end of a row always have an open
// side.
bool MahjongGame::isFree(int col, int row, int layer) const {
    return Board[col][row][layer + 1] == 0 &&
           (Board[col - 1][row][layer] == 0 || Board[col + 1][row][layer] == 0);
}

int MahjongGame::matchClass(int code) {
    // Seasons 35..38 all map to 35 and flowers 39..42 all to 39, so any season pairs with any
    // season and any flower with any flower; codes 1..34 match only themselves.
    if (code >= FirstFlower)
        return FirstFlower;
    if (code >= FirstSeason)
        return FirstSeason;
    return code;
}

bool MahjongGame::matches(int a, int b) {
    return matchClass(a) == matchClass(b);
}

int MahjongGame::pairCount() const {
    std::array<int, TileTotal> classes{};
    int count = 0;
    for (int col = 1; col <= LastCol; ++col)
        for (int row = 1; row <= LastRow; ++row)
            for (int layer = 1; layer <= LastLayer; ++layer) {
                const int code = Board[col][row][layer];
                if (code >= 1 && code <= FaceCount && isFree(col, row, layer))
                    classes[count++] = matchClass(code);
            }
    // After sorting, each pair of equal neighbours adds one: free classes 3, 3, 3, 35, 35 give 2 +
    // 1 = 3 pairs, five free tiles minus two classes.
    std::sort(classes.begin(), classes.begin() + count);
    int pairs = 0;
    for (int i = 1; i < count; ++i)
        pairs += classes[i] == classes[i - 1];
    return pairs;
}

TilePlace MahjongGame::hitAt(const MahjongGeometry &geometry, int x, int y) const {
    TilePlace hit;
    // Top layer first: a free lower tile under the point takes the hit from an upper one.
    for (int layer = LastLayer; layer >= 1; --layer) {
        // Each layer converts the point on its own because its faces sit 6 pixels further right
        // and higher than the layer below.
        const QPoint place = geometry.placeAt(x, y, layer);
        const int col = place.x();
        const int row = place.y();
        if (col < 1 || col > LastCol || row < 1 || row > LastRow)
            continue;
        if (Board[col][row][layer] != 0 && isFree(col, row, layer))
            hit = {col, row, layer};
    }
    return hit;
}

void MahjongGame::click(const TilePlace &hit) {
    if (!hit.isSet())
        return;
    // A second click on the first selection clears it; any other hit becomes the second selection
    // and the pair is settled at once, so Sel2 is never left set when click returns.
    if (hit == Sel1)
        Sel1 = {};
    else if (Sel1.isSet())
        Sel2 = hit;
    else
        Sel1 = hit;
    if (Sel1.isSet() && Sel2.isSet())
        resolvePair();
}

void MahjongGame::resolvePair() {
    // TileCount drops by two only on a match; both selections are cleared either way, so after a
    // mismatch neither tile stays selected.
    if (matches(at(Sel1), at(Sel2))) {
        at(Sel1) = 0;
        at(Sel2) = 0;
        TileCount -= 2;
    }
    Sel1 = {};
    Sel2 = {};
}

// Only layer 1 is checked: hitAt returns free tiles only, so a tile cannot go while another lies
// on it, and an empty bottom layer means an empty board.
bool MahjongGame::cleared() const {
    for (int col = 1; col <= LastCol; ++col)
        for (int row = 1; row <= LastRow; ++row)
            if (Board[col][row][1] != 0)
                return false;
    return true;
}

void MahjongGame::paint(platform::Canvas &canvas, const MahjongGeometry &geometry,
                        const MahjongTiles &tiles) const {
    canvas.fill(Qt::white);
    // Right to left, top to bottom, bottom layer first: this order decides what overlaps what.
    for (int col = LastCol; col >= 1; --col)
        for (int row = 1; row <= LastRow; ++row)
            for (int layer = 1; layer <= LastLayer; ++layer) {
                const int code = Board[col][row][layer];
                if (code >= 1 && code <= FaceCount)
                    paintTile(canvas, geometry, tiles, {col, row, layer});
            }
}

void MahjongGame::paintTile(platform::Canvas &canvas, const MahjongGeometry &geometry,
                            const MahjongTiles &tiles, const TilePlace &place) const {
    const QPoint corner = geometry.faceCorner(place);
    tiles.edges.drawAt(canvas, corner.x(), corner.y());
    // Edges are drawn before the face so the face covers them; a selected tile's face is drawn
    // with inverted source colours.
    const bool selected = place == Sel1 || place == Sel2;
    canvas.draw(corner.x(), corner.y(), tiles.face(Board[place.col][place.row][place.layer]),
                selected ? platform::CopyMode::InvertedSource : platform::CopyMode::Copy);
}
