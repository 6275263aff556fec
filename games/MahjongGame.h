#pragma once

#include "games/TileEdges.h"
#include "platform/Canvas.h"

#include <QImage>
#include <QPoint>
#include <QStringList>
#include <array>

// A place on the tile stack; column 0 means "none".
struct TilePlace {
    int col = 0;
    int row = 0;
    int layer = 0;

    bool isSet() const { return col != 0; }
    bool operator==(const TilePlace &) const = default;
};

// Faces are 36 pixels square; each layer sits 6 pixels further right and higher. The stack is
// centred horizontally in the paint box. Painting and the mouse both use these rules.
struct MahjongGeometry {
    static constexpr int TileSize = 36;
    static constexpr int LayerShift = 6;

    explicit MahjongGeometry(int paintWidth);

    // Top-left corner of the face of a tile.
    QPoint faceCorner(const TilePlace &place) const;
    // Column and row whose face at the layer contains the point, rounding down also left of and
    // above the stack.
    QPoint placeAt(int x, int y, int layer) const;

    int offX;
};

// The 42 face bitmaps, 12001..12042, and the edges, kept for as long as the window lives.
struct MahjongTiles {
    static constexpr int FirstId = 12000;

    static MahjongTiles load();
    const QImage &face(int code) const { return faces[code - 1]; }

    std::array<QImage, 42> faces;
    TileEdges edges;
};

// The tile solitaire: 144 tiles dealt on a fixed two-layer layout; free tiles with equal
// pictures are removed in pairs. Plain logic: the window feeds it clicks and shows its board.
class MahjongGame {
public:
    static constexpr int ColCount = 18;  // columns 1..16 are played
    static constexpr int RowCount = 11;  // rows 1..10
    static constexpr int LayerCount = 7; // layers 1..5 are played
    static constexpr int LastCol = 16;
    static constexpr int LastRow = 10;
    static constexpr int LastLayer = 5;
    static constexpr int TileTotal = 144;
    static constexpr int FaceCount = 42;
    static constexpr int FirstSeason = 35;
    static constexpr int FirstFlower = 39;

    // Stack heights: line k is row k, character j column j.
    static const QStringList Layout;

    // Fills the bag, swaps 1000 random pairs in it and stacks it on the layout.
    void deal();
    bool isFree(int col, int row, int layer) const;
    // One value per matching class: all seasons share one, all flowers another.
    static int matchClass(int code);
    static bool matches(int a, int b);
    // Free tiles minus the classes among them: how many pairs could be taken now.
    int pairCount() const;
    // The free tile whose face holds the point; where two overlap, the lower one. None if none.
    TilePlace hitAt(const MahjongGeometry &geometry, int x, int y) const;
    // Selects, deselects or resolves a pair at a hit tile.
    void click(const TilePlace &hit);
    bool cleared() const;

    void paint(platform::Canvas &canvas, const MahjongGeometry &geometry,
               const MahjongTiles &tiles) const;

    unsigned char Board[ColCount][RowCount][LayerCount] = {};
    TilePlace Sel1;
    TilePlace Sel2;
    int TileCount = 0;

private:
    unsigned char &at(const TilePlace &place) { return Board[place.col][place.row][place.layer]; }
    void resolvePair();
    void paintTile(platform::Canvas &canvas, const MahjongGeometry &geometry,
                   const MahjongTiles &tiles, const TilePlace &place) const;
};
