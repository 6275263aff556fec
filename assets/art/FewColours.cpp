/*
 * Reduces a picture to an 8-bit indexed image. mostFrequentColours counts every pixel's colour and
 * keeps up to 256 of the most frequent ones as the colour table. withFewColours then maps each
 * pixel to its own entry, or for rarer colours to the nearest kept one by squared RGB distance. It
 * caches that choice once per distinct colour.
 */
#include "FewColours.h"

#include <QHash>
#include <QList>
#include <algorithm>

namespace {

constexpr int MaxColours = 256;

// The picture's colours, the most frequent first, at most MaxColours of them.
QList<QRgb> mostFrequentColours(const QImage &image) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QList<QRgb> colours = counts.keys();
    std::sort(colours.begin(), colours.end(), [&](QRgb a, QRgb b) {
        // Equal counts are ordered by colour value, so the palette does not depend on the hash's
        // iteration order.
        return counts.value(a) != counts.value(b) ? counts.value(a) > counts.value(b) : a < b;
    });
    colours.resize(std::min<qsizetype>(colours.size(), MaxColours));
    return colours;
}

int nearestIndex(const QList<QRgb> &palette, QRgb colour) {
    const auto distance = [colour](QRgb kept) {
        const int r = qRed(colour) - qRed(kept), g = qGreen(colour) - qGreen(kept),
                  b = qBlue(colour) - qBlue(kept);
        return r * r + g * g + b * b;
    };
    const auto nearest = std::min_element(
        palette.begin(), palette.end(), [&](QRgb a, QRgb b) { return distance(a) < distance(b); });
    return int(nearest - palette.begin());
}

} // namespace

QImage withFewColours(const QImage &image) {
    const QList<QRgb> palette = mostFrequentColours(image);
    QHash<QRgb, int> indexOf;
    QImage indexed(image.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb colour = image.pixel(x, y);
            auto found = indexOf.find(colour);
            if (found == indexOf.end())
                found = indexOf.insert(colour, nearestIndex(palette, colour));
            indexed.setPixel(x, y, found.value());
        }
    }
    return indexed;
}
