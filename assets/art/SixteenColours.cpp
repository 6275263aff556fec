/*
 * Reduces a picture to a palette of at most 16 colours by median cut. Every pixel goes into one
 * list. medianCut then splits that list into up to 16 boxes, and the average of each box becomes a
 * palette entry. If the picture has pure white, the entry nearest white is set to exactly white.
 * Each pixel is then given the index of its nearest entry, by squared RGB distance.
 */
#include "SixteenColours.h"

#include <QList>
#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr int MaxColours = 16;

using Pixels = QList<QRgb>;

int channel(QRgb colour, int index) {
    switch (index) {
    case 0:
        return qRed(colour);
    case 1:
        return qGreen(colour);
    default:
        return qBlue(colour);
    }
}

// The channel with the widest spread in a box, and that spread.
std::pair<int, int> widestChannel(const Pixels &box) {
    int best = 0;
    // Starting below zero means even a box whose channels are all flat reports channel 0 with
    // spread 0.
    int spread = -1;
    for (int c = 0; c < 3; ++c) {
        const auto [low, high] = std::minmax_element(
            box.begin(), box.end(), [c](QRgb a, QRgb b) { return channel(a, c) < channel(b, c); });
        const int range = channel(*high, c) - channel(*low, c);
        if (range > spread) {
            spread = range;
            best = c;
        }
    }
    return {best, spread};
}

// Each round splits the box with the largest channel spread. A box of one pixel, or one whose
// pixels share one colour, counts as spread 0 and is never chosen. So the loop stops early once
// only such boxes remain.
QList<Pixels> medianCut(const Pixels &all) {
    QList<Pixels> boxes{all};
    while (boxes.size() < MaxColours) {
        int widest = -1;
        int widestSpread = 0;
        for (int i = 0; i < boxes.size(); ++i) {
            const int spread = boxes[i].size() > 1 ? widestChannel(boxes[i]).second : 0;
            if (spread > widestSpread) {
                widestSpread = spread;
                widest = i;
            }
        }
        if (widest < 0)
            break;
        Pixels box = boxes.takeAt(widest);
        const int c = widestChannel(box).first;
        std::sort(box.begin(), box.end(),
                  [c](QRgb a, QRgb b) { return channel(a, c) < channel(b, c); });
        // After sorting on the widest channel, cutting at size / 2 splits at the median. For
        // example, 5 pixels give boxes of 2 and 3, and the lower values go to the first box.
        const qsizetype half = box.size() / 2;
        boxes << box.mid(0, half) << box.mid(half);
    }
    return boxes;
}

QRgb average(const Pixels &box) {
    std::array<qint64, 3> sum{};
    for (const QRgb colour : box)
        for (int c = 0; c < 3; ++c)
            sum[c] += channel(colour, c);
    const qint64 n = box.size();
    // The integer division truncates, so an average of 127.9 becomes 127.
    return qRgb(int(sum[0] / n), int(sum[1] / n), int(sum[2] / n));
}

int nearest(const QList<QRgb> &table, QRgb colour) {
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < table.size(); ++i) {
        int distance = 0;
        for (int c = 0; c < 3; ++c) {
            const int d = channel(table[i], c) - channel(colour, c);
            distance += d * d;
        }
        // The strict comparison keeps the earlier index when two entries are equally near.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

} // namespace

QImage withSixteenColours(const QImage &image) {
    const QImage source = image.convertToFormat(QImage::Format_RGB32);
    Pixels all;
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            all << source.pixel(x, y);
    QList<QRgb> table;
    for (const Pixels &box : medianCut(all))
        table << average(box);
    // The ground stays exactly white, so the pictures sit seamlessly on the white boards.
    if (all.contains(qRgb(255, 255, 255)))
        table[nearest(table, qRgb(255, 255, 255))] = qRgb(255, 255, 255);
    QImage result(source.size(), QImage::Format_Indexed8);
    result.setColorTable(table);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            result.setPixel(x, y, uint(nearest(table, source.pixel(x, y))));
    return result;
}
