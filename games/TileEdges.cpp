#include "games/TileEdges.h"

#include "platform/Canvas.h"

#include <algorithm>

namespace {

constexpr int Size = 36;  // a face
constexpr int Shift = 6;  // the depth of an edge
constexpr int Margin = 8; // room around the shape, so the outline is never clipped
constexpr QRgb Key = 0xffff00ff;
const QColor EdgeGrey(128, 128, 128);

// Both polygons with the face corner at (Margin, Margin) on a canvas of the key colour.
QImage drawnEdges() {
    platform::Canvas canvas(Size + Shift + 2 * Margin, Size + Shift + 2 * Margin);
    canvas.fill(QColor::fromRgb(Key));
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
    return canvas.image().convertToFormat(QImage::Format_RGB32);
}

} // namespace

TileEdges::TileEdges() {
    const QImage edges = drawnEdges();
    for (int y = 0; y < edges.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(edges.constScanLine(y));
        int x = 0;
        while (x < edges.width()) {
            if ((row[x] | 0xff000000u) == Key) {
                ++x;
                continue;
            }
            Run run{x - Margin, y - Margin, {}};
            for (; x < edges.width() && (row[x] | 0xff000000u) != Key; ++x)
                run.pixels.append(row[x] | 0xff000000u);
            runs_.append(run);
        }
    }
}

void TileEdges::drawAt(QImage &image, int left, int top) const {
    for (const Run &run : runs_) {
        const int y = top + run.dy;
        if (y < 0 || y >= image.height())
            continue;
        const int from = std::max(0, -(left + run.dx));
        const int to = std::min<int>(run.pixels.size(), image.width() - (left + run.dx));
        if (from >= to)
            continue;
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        std::copy(run.pixels.begin() + from, run.pixels.begin() + to, line + left + run.dx + from);
    }
}
