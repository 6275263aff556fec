#pragma once

#include <QImage>
#include <QRgb>
#include <QVector>

// The grey left and bottom edges of a stacked tile, with their black outlines: two polygons
// drawn by the canvas's own rules once, kept as runs of pixels and copied row by row. A paint
// of 144 tiles would otherwise spend most of its time filling the same 288 polygons.
class TileEdges {
public:
    TileEdges();

    // Paints both edges of the tile whose face has its top-left corner at (left, top).
    void drawAt(QImage &image, int left, int top) const;

private:
    struct Run {
        int dx;
        int dy;
        QVector<QRgb> pixels;
    };
    QVector<Run> runs_;
};
