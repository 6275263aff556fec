#pragma once

#include "platform/Canvas.h"

// The grey left and bottom edges of a stacked tile, with their black outlines: two polygons
// drawn by the canvas's own rules once and copied, without their background, wherever a tile
// stands. A paint of 144 tiles would otherwise spend most of its time filling the same 288
// polygons.
class TileEdges {
public:
    TileEdges();

    // Paints both edges of the tile whose face has its top-left corner at (left, top).
    void drawAt(platform::Canvas &canvas, int left, int top) const;

private:
    platform::Canvas edges_;
};
