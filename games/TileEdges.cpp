#include "games/TileEdges.h"

namespace {

constexpr int Size = 36;  // a face
constexpr int Shift = 6;  // the depth of an edge
constexpr int Margin = 8; // room around the shape, so the outline is never clipped
const QColor Key(255, 0, 255);
const QColor EdgeGrey(128, 128, 128);

// Both polygons with the face corner at (Margin, Margin) on a canvas of the key colour.
platform::Canvas drawnEdges() {
    platform::Canvas canvas(Size + Shift + 2 * Margin, Size + Shift + 2 * Margin);
    canvas.fill(Key);
    canvas.setPenStyle(platform::PenStyle::Solid);
    canvas.setPenColor(Qt::black);
    canvas.setPenWidth(1);
    canvas.setBrushStyle(platform::BrushStyle::Solid);
    canvas.setBrushColor(EdgeGrey);
    const int l = Margin;
    const int t = Margin;
    canvas.polygon({{l, t}, {l - Shift, t + Shift}, {l - Shift, t + Size + Shift}, {l, t + Size}});
    canvas.polygon({{l + Size, t + Size},
                    {l + Size - Shift, t + Size + Shift},
                    {l - Shift, t + Size + Shift},
                    {l, t + Size}});
    return canvas;
}

} // namespace

TileEdges::TileEdges() : edges_(drawnEdges()) {}

void TileEdges::drawAt(platform::Canvas &canvas, int left, int top) const {
    canvas.drawKeyed(left - Margin, top - Margin, edges_, Key);
}
