#pragma once

#include <QImage>
#include <QRgb>
#include <QVector>

namespace platform {
class Canvas;
}

// The grey left and bottom edges of a stacked tile, with their black outlines: two polygons
// drawn by the canvas's own rules once, kept as runs of pixels and copied row by row. A paint
// of 144 tiles would otherwise spend most of its time filling the same 288 polygons.
// A canvas's screen picture gets runs drawn at its own ratio.
class TileEdges {
public:
    TileEdges();

    // Paints both edges of the tile whose face has its top-left corner at (left, top).
    void drawAt(platform::Canvas &canvas, int left, int top) const;

private:
    struct Run {
        int dx;
        int dy;
        QVector<QRgb> pixels;
    };
    using Runs = QVector<Run>;
    static Runs runsAt(double ratio);
    static void drawRuns(const Runs &runs, QImage &image, int left, int top);
    const Runs &screenRuns(double ratio) const;

    Runs runs_;
    mutable double screenRatio_ = 1;
    mutable Runs screenRuns_;
};
