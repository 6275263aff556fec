/*
 * Compares a picture drawn at a device pixel ratio with its 1x drawing enlarged by nearest
 * neighbour. Each device pixel is mapped back through its centre to a 1x pixel, and sharpenedShare
 * counts which device pixels over 1x edges differ from that enlargement.
 */
#include "tests/support/Enlargement.h"

#include <algorithm>

namespace enlargement {
namespace {

QPoint modelPixel(const QImage &model, int x, int y, double ratio) {
    // The centre is divided by the ratio and clamped to the last pixel: at ratio 2, device x 3
    // gives 3.5 / 2 = 1.75, which is 1x column 1.
    return {std::min(int((x + 0.5) / ratio), model.width() - 1),
            std::min(int((y + 0.5) / ratio), model.height() - 1)};
}

bool hasDetail(const QImage &model, QPoint at) {
    const QRgb here = model.pixel(at);
    return (at.x() + 1 < model.width() && model.pixel(at.x() + 1, at.y()) != here) ||
           (at.y() + 1 < model.height() && model.pixel(at.x(), at.y() + 1) != here);
}

} // namespace

QImage blockEnlargement(const QImage &model, const QImage &screen) {
    QImage enlarged(screen.size(), QImage::Format_RGB32);
    const double ratio = screen.devicePixelRatio();
    for (int y = 0; y < enlarged.height(); ++y)
        for (int x = 0; x < enlarged.width(); ++x)
            enlarged.setPixel(x, y, model.pixel(modelPixel(model, x, y, ratio)));
    return enlarged;
}

double sharpenedShare(const QImage &model, const QImage &screen) {
    const QImage enlarged = blockEnlargement(model, screen);
    const double ratio = screen.devicePixelRatio();
    int detailPixels = 0;
    int changed = 0;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x) {
            if (!hasDetail(model, modelPixel(model, x, y, ratio)))
                continue;
            ++detailPixels;
            // The alpha byte is forced to opaque, so a screen pixel's alpha alone never counts as
            // a change against the RGB32 enlargement.
            changed += (screen.pixel(x, y) | 0xff000000u) != enlarged.pixel(x, y) ? 1 : 0;
        }
    return detailPixels ? double(changed) / detailPixels : 0;
}

} // namespace enlargement
