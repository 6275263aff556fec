#include "platform/ScreenText.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace platform {
namespace {

// A rendered text: premultiplied, in device pixels, cut to its inked pixels; `offset` is its
// corner's place relative to the text cell's corner.
struct RenderedText {
    QImage image;
    QPoint offset;
};

// The smallest rectangle holding every pixel that is not wholly transparent. Premultiplied,
// such a pixel is zero: blank rows are found by comparing whole rows, and the inked rows are
// searched from both ends only as far as the ink found so far.
QRect inkedArea(const QImage &image) {
    const int width = image.width();
    const std::vector<QRgb> blank(width, 0);
    const auto row = [&image](int y) {
        return reinterpret_cast<const QRgb *>(image.constScanLine(y));
    };
    const auto isBlank = [&](int y) {
        return std::memcmp(row(y), blank.data(), blank.size() * sizeof(QRgb)) == 0;
    };
    int top = 0;
    while (top < image.height() && isBlank(top))
        ++top;
    if (top == image.height())
        return {};
    int bottom = image.height() - 1;
    while (isBlank(bottom))
        --bottom;
    int left = width;
    int right = -1;
    for (int y = top; y <= bottom; ++y) {
        const QRgb *pixels = row(y);
        int first = 0;
        while (first < left && pixels[first] == 0)
            ++first;
        left = first;
        int last = width - 1;
        while (last > right && pixels[last] == 0)
            --last;
        right = last;
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

RenderedText render(const QFont &font, int ascent, const QString &text, QColor colour,
                    double ratio) {
    const QFontMetrics metrics(font);
    const int margin = static_cast<int>(std::ceil(metrics.height() * ratio / 2));
    const QSize cell(static_cast<int>(std::ceil(metrics.horizontalAdvance(text) * ratio)),
                     static_cast<int>(std::ceil(metrics.height() * ratio)));
    QImage image(cell + QSize(2 * margin, 2 * margin), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.translate(margin, margin);
        painter.scale(ratio, ratio);
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(QPoint(0, ascent), text);
    }
    const QRect inked = inkedArea(image);
    return {image.copy(inked), inked.topLeft() - QPoint(margin, margin)};
}

const RenderedText &renderedOnce(const QFont &font, int ascent, const QString &text, QColor colour,
                                 double ratio) {
    constexpr size_t MostKept = 1024;
    thread_local std::unordered_map<QString, RenderedText> kept;
    const QString key =
        QStringLiteral("%1\n%2\n%3\n%4").arg(font.key()).arg(colour.rgba()).arg(ratio).arg(text);
    if (const auto found = kept.find(key); found != kept.end())
        return found->second;
    if (kept.size() >= MostKept)
        kept.clear();
    return kept.emplace(key, render(font, ascent, text, colour, ratio)).first->second;
}

// Source over destination, the source premultiplied, the result opaque.
QRgb over(QRgb source, QRgb destination) {
    const int keep = 255 - qAlpha(source);
    // d * keep / 255, rounded, without a division.
    const auto part = [keep](int s, int d) {
        const int scaled = d * keep + 128;
        return s + ((scaled + (scaled >> 8)) >> 8);
    };
    return qRgb(part(qRed(source), qRed(destination)), part(qGreen(source), qGreen(destination)),
                part(qBlue(source), qBlue(destination)));
}

void blend(QImage &picture, QPoint at, const QImage &source) {
    const QRect area = QRect(at, source.size()).intersected(picture.rect());
    if (area.isEmpty())
        return;
    uchar *const bits = picture.bits();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(source.constScanLine(y - at.y()));
        auto *to = reinterpret_cast<QRgb *>(bits + qsizetype(y) * picture.bytesPerLine());
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = from[x - at.x()];
            if (qAlpha(pixel) == 255)
                to[x] = pixel;
            else if (qAlpha(pixel) != 0)
                to[x] = over(pixel, to[x]);
        }
    }
}

} // namespace

void blendText(QImage &picture, QPoint cell, const QFont &font, int ascent, const QString &text,
               QColor colour, double ratio) {
    const RenderedText &rendered = renderedOnce(font, ascent, text, colour, ratio);
    blend(picture, cell + rendered.offset, rendered.image);
}

} // namespace platform
