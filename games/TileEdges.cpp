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
platform::Canvas drawnEdges(double ratio) {
    platform::Canvas canvas(Size + Shift + 2 * Margin, Size + Shift + 2 * Margin, ratio);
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
    return canvas;
}

} // namespace

TileEdges::TileEdges() : runs_(runsAt(1)) {}

// The runs of the edges as drawn at the ratio, relative to the face corner in its pixels.
TileEdges::Runs TileEdges::runsAt(double ratio) {
    const platform::Canvas canvas = drawnEdges(ratio);
    const QImage edges = canvas.screenImage().convertToFormat(QImage::Format_RGB32);
    const int margin = canvas.devicePixel(Margin);
    Runs runs;
    for (int y = 0; y < edges.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(edges.constScanLine(y));
        int x = 0;
        while (x < edges.width()) {
            if ((row[x] | 0xff000000u) == Key) {
                ++x;
                continue;
            }
            Run run{x - margin, y - margin, {}};
            for (; x < edges.width() && (row[x] | 0xff000000u) != Key; ++x)
                run.pixels.append(row[x] | 0xff000000u);
            runs.append(run);
        }
    }
    return runs;
}

const TileEdges::Runs &TileEdges::screenRuns(double ratio) const {
    if (ratio != screenRatio_ || screenRuns_.isEmpty()) {
        screenRuns_ = runsAt(ratio);
        screenRatio_ = ratio;
    }
    return screenRuns_;
}

void TileEdges::drawAt(platform::Canvas &canvas, int left, int top) const {
    drawRuns(runs_, canvas.image(), left, top);
    if (canvas.ratio() != 1)
        drawRuns(screenRuns(canvas.ratio()), canvas.screenImage(), canvas.devicePixel(left),
                 canvas.devicePixel(top));
}

void TileEdges::drawRuns(const Runs &runs, QImage &image, int left, int top) {
    for (const Run &run : runs) {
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
