// The ten food symbols of the "Zahlen" puzzle, 32 x 32 on white, in the order of the store:
// hamburger, cherries, ice-cream cone, banana, hot dog, sandwich, cheese, carrot, a wine bottle
// with glasses, beer mug. The motifs are emoji glyphs, drawn large, trimmed and scaled down; the
// wine bottle is drawn here, since the emoji bottle is a popping sparkling wine, and so is the
// beer mug, whose pale glyph would fade into the white.
#include "ArtRegistry.h"
#include "DrawnOrder.h"
#include "ScaledCanvas.h"
#include "SixteenColours.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <functional>

namespace {

constexpr int SymbolSize = 32;
constexpr int GlyphPixels = 109;

// One emoji glyph cut to the box of its visible pixels.
QImage glyph(char32_t codePoint) {
    QImage canvas(2 * GlyphPixels, 2 * GlyphPixels, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    QFont font(QStringLiteral("Noto Color Emoji"));
    font.setPixelSize(GlyphPixels);
    painter.setFont(font);
    painter.drawText(canvas.rect(), Qt::AlignCenter, QString::fromUcs4(&codePoint, 1));
    painter.end();
    QRect used;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (qAlpha(canvas.pixel(x, y)) > 24)
                used |= QRect(x, y, 1, 1);
    return canvas.copy(used);
}

// Draws a glyph scaled to fit the box, keeping its shape, centred in it. The image is scaled
// down by averaging, which keeps the small motif smooth where a painter's transform would alias;
// on a doubled symbol it is scaled to the doubled box.
void place(QPainter &painter, const QImage &motif, const QRect &box) {
    const int scale = int(painter.device()->devicePixelRatio());
    const QRect pixels(box.topLeft() * scale, box.size() * scale);
    QImage small = motif.scaled(pixels.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QPoint corner = pixels.center() - QPoint(small.width() / 2, small.height() / 2);
    small.setDevicePixelRatio(scale);
    painter.drawImage(QPointF(corner) / scale, small);
}

QImage onWhite(const std::function<void(QPainter &)> &draw, int scale) {
    QImage symbol = scaledCanvas(QSize(SymbolSize, SymbolSize), scale, QImage::Format_RGB32);
    symbol.fill(Qt::white);
    QPainter painter(&symbol);
    draw(painter);
    painter.end();
    return withSixteenColours(symbol);
}

QImage single(char32_t codePoint, int scale) {
    return onWhite(
        [codePoint](QPainter &painter) {
            place(painter, glyph(codePoint), QRect(1, 1, SymbolSize - 2, SymbolSize - 2));
        },
        scale);
}

// The glyph with its orange and brown tones (hue 15..50 degrees) changed.
QImage withWarmTones(QImage motif, const std::function<QColor(const QColor &)> &change) {
    motif = motif.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < motif.height(); ++y)
        for (int x = 0; x < motif.width(); ++x) {
            const QColor colour = motif.pixelColor(x, y);
            const int hue = colour.hsvHue();
            if (colour.alpha() > 0 && hue >= 15 && hue <= 50)
                motif.setPixelColor(x, y, change(colour));
        }
    return motif;
}

QImage recoloured(char32_t codePoint, const std::function<QColor(const QColor &)> &change,
                  int scale) {
    const QImage motif = withWarmTones(glyph(codePoint), change);
    return onWhite(
        [&motif](QPainter &painter) {
            place(painter, motif, QRect(1, 1, SymbolSize - 2, SymbolSize - 2));
        },
        scale);
}

// Hamburger, hot dog and sandwich share one golden brown in the emoji font: the hot dog gets
// a red sausage in a paler bun and the sandwich pale toast, so the three are told apart by colour
// alone.
QImage hotDog(int scale) {
    return recoloured(
        U'\U0001F32D',
        [](const QColor &colour) {
            const bool sausage = colour.hsvHue() < 30;
            if (!sausage)
                return QColor::fromHsv(colour.hsvHue(), colour.hsvSaturation() * 3 / 5,
                                       std::min(255, colour.value() + 12), colour.alpha());
            return QColor::fromHsv(std::max(0, colour.hsvHue() - 30), 255, colour.value() - 40,
                                   colour.alpha());
        },
        scale);
}

QImage hamburger(int scale) {
    return recoloured(
        U'\U0001F354',
        [](const QColor &colour) {
            return QColor::fromHsv(colour.hsvHue(), std::min(255, colour.hsvSaturation() * 6 / 5),
                                   colour.value() * 4 / 5, colour.alpha());
        },
        scale);
}

QImage sandwich(int scale) {
    return recoloured(
        U'\U0001F96A',
        [](const QColor &colour) {
            return QColor::fromHsv(colour.hsvHue(), colour.hsvSaturation() * 2 / 5,
                                   std::min(255, colour.value() + 20), colour.alpha());
        },
        scale);
}

// An upright dark-green wine bottle with a red label, drawn here, and two glasses of red wine.
void drawWineBottle(QPainter &painter) {
    QPainterPath bottle;
    bottle.moveTo(6.5, 1.5);
    bottle.lineTo(9.5, 1.5);
    bottle.lineTo(9.5, 9);
    bottle.cubicTo(9.5, 11, 13.5, 11.5, 13.5, 14.5);
    bottle.lineTo(13.5, 30.5);
    bottle.lineTo(2.5, 30.5);
    bottle.lineTo(2.5, 14.5);
    bottle.cubicTo(2.5, 11.5, 6.5, 11, 6.5, 9);
    bottle.closeSubpath();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(16, 52, 24), 1));
    painter.setBrush(QColor(36, 110, 48));
    painter.drawPath(bottle);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(120, 200, 120));
    painter.drawRect(QRectF(4, 15, 1.5, 13));
    painter.setBrush(QColor(150, 28, 36));
    painter.drawRect(QRectF(6.5, 1, 3, 3));
    painter.setBrush(QColor(238, 226, 196));
    painter.drawRect(QRectF(3, 19, 10, 7));
    painter.setBrush(QColor(170, 30, 40));
    painter.drawRect(QRectF(5, 21, 6, 3));
}

QImage bottleWithGlasses(int scale) {
    return onWhite(
        [](QPainter &painter) {
            drawWineBottle(painter);
            const QImage glass = glyph(U'\U0001F377');
            place(painter, glass, QRect(12, 9, 11, 22));
            place(painter, glass, QRect(21, 9, 11, 22));
        },
        scale);
}

// A glass mug of amber beer under a head of foam, drawn here: dark where the glass curves away,
// light where it faces the light, and a dark outline, so that it stands out on white.
void drawBeerMug(QPainter &painter) {
    const QColor outline(84, 44, 8);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(outline, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(19.5, 13, 9, 11), 4, 4);
    QLinearGradient beer(3, 0, 21, 0);
    beer.setColorAt(0, QColor(168, 86, 6));
    beer.setColorAt(0.3, QColor(250, 178, 30));
    beer.setColorAt(0.6, QColor(226, 140, 14));
    beer.setColorAt(1, QColor(140, 66, 4));
    painter.setPen(QPen(outline, 1.5));
    painter.setBrush(beer);
    painter.drawRoundedRect(QRectF(3.5, 9.5, 17, 20.5), 2.5, 2.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 236, 170));
    painter.drawRect(QRectF(7, 13, 2, 14));
    painter.setBrush(QColor(120, 58, 4));
    painter.drawRect(QRectF(16, 13, 1.5, 14));
    painter.setPen(QPen(QColor(110, 110, 124), 1.2));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(7, 9), 4.2, 3.6);
    painter.drawEllipse(QPointF(12.5, 7.2), 4.6, 4.2);
    painter.drawEllipse(QPointF(17.5, 9), 4, 3.6);
    painter.setPen(Qt::NoPen);
    painter.drawRect(QRectF(4.5, 9, 16, 3.2));
}

QImage beerMug(int scale) {
    return onWhite(drawBeerMug, scale);
}

// By symbol, in the order of drawn::Food.
const std::array<std::function<QImage(int scale)>, drawn::FoodCount> Symbols = {
    hamburger,
    [](int scale) { return single(U'\U0001F352', scale); }, // cherries
    [](int scale) { return single(U'\U0001F366', scale); }, // ice-cream cone
    [](int scale) { return single(U'\U0001F34C', scale); }, // banana
    hotDog,
    sandwich,
    [](int scale) { return single(U'\U0001F9C0', scale); }, // cheese
    [](int scale) { return single(U'\U0001F955', scale); }, // carrot
    bottleWithGlasses,
    beerMug,
};

struct SymbolRegistrations {
    SymbolRegistrations() {
        for (int s = 0; s < drawn::FoodCount; ++s)
            ArtRegistration(QString::number(drawn::FirstFoodId + s) + ".bmp",
                            Symbols[std::size_t(drawn::foodAt(s))]);
    }
};

const SymbolRegistrations registrations;

} // namespace
