// The ten food symbols of the "Zahlen" puzzle, 32 x 32 on white, in the order of the store:
// hamburger, cherries, ice-cream cone, banana, hot dog, sandwich, cheese, carrot, a wine bottle
// with glasses, beer mug. The motifs are emoji glyphs, drawn large, trimmed and scaled down; the
// wine bottle is drawn here, since the emoji bottle is a popping sparkling wine.
#include "ArtRegistry.h"
#include "SixteenColours.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <functional>

namespace {

constexpr int SymbolSize = 32;
constexpr int FirstId = 14050;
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
// down by averaging, which keeps the small motif smooth where a painter's transform would alias.
void place(QPainter &painter, const QImage &motif, const QRect &box) {
    const QImage small = motif.scaled(box.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QPoint corner = box.center() - QPoint(small.width() / 2, small.height() / 2);
    painter.drawImage(corner, small);
}

QImage onWhite(const std::function<void(QPainter &)> &draw) {
    QImage symbol(SymbolSize, SymbolSize, QImage::Format_RGB32);
    symbol.fill(Qt::white);
    QPainter painter(&symbol);
    draw(painter);
    painter.end();
    return withSixteenColours(symbol);
}

QImage single(char32_t codePoint) {
    return onWhite([codePoint](QPainter &painter) {
        place(painter, glyph(codePoint), QRect(1, 1, SymbolSize - 2, SymbolSize - 2));
    });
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

QImage bottleWithGlasses() {
    return onWhite([](QPainter &painter) {
        drawWineBottle(painter);
        const QImage glass = glyph(U'\U0001F377');
        place(painter, glass, QRect(12, 9, 11, 22));
        place(painter, glass, QRect(21, 9, 11, 22));
    });
}

struct SymbolRegistrations {
    SymbolRegistrations() {
        const std::array<std::function<QImage()>, 10> food = {
            [] { return single(U'\U0001F354'); }, // hamburger
            [] { return single(U'\U0001F352'); }, // cherries
            [] { return single(U'\U0001F366'); }, // ice-cream cone
            [] { return single(U'\U0001F34C'); }, // banana
            [] { return single(U'\U0001F32D'); }, // hot dog
            [] { return single(U'\U0001F96A'); }, // sandwich
            [] { return single(U'\U0001F9C0'); }, // cheese
            [] { return single(U'\U0001F955'); }, // carrot
            bottleWithGlasses,
            [] { return single(U'\U0001F37A'); }, // beer mug
        };
        for (int s = 0; s < int(food.size()); ++s)
            ArtRegistration(QString::number(FirstId + s) + ".bmp", food[s]);
    }
};

const SymbolRegistrations registrations;

} // namespace
