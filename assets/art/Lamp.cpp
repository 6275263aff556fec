// The lamp of the light-placement puzzle: a glowing bulb with a green screw base and short rays.
// The board treats white as transparent and a lamp always stands on a lit cell, so the picture is
// drawn large with antialiasing, shrunk, and its soft edges are settled against the lit-cell
// yellow; everything outside the lamp stays pure white.
#include "ArtRegistry.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace {

constexpr int LampWidth = 38;
constexpr int LampHeight = 37;
constexpr int Scale = 8; // drawing resolution per final pixel
constexpr QRgb LitCellColor = qRgb(255, 255, 176);
constexpr int OpaqueFromAlpha = 80; // softer edge pixels vanish into the background

// Geometry in final pixels.
constexpr double BulbX = 19.0;
constexpr double BulbY = 14.5;
constexpr double BulbRadius = 8.0;
constexpr double VerticalShift = 1.5; // centres the whole lamp, base included, on the cell

void drawRays(QPainter &painter) {
    QPen pen(QColor(236, 156, 0), 1.8, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    const double angles[] = {-90, -50, -130, -10, -170, 25, 155};
    for (const double degrees : angles) {
        const double radians = degrees * std::numbers::pi / 180.0;
        const QPointF direction(std::cos(radians), std::sin(radians));
        painter.drawLine(QPointF(BulbX, BulbY) + direction * (BulbRadius + 2.6),
                         QPointF(BulbX, BulbY) + direction * (BulbRadius + 6.8));
    }
}

QPainterPath glassOutline() {
    // A round globe that narrows into a neck above the base.
    QPainterPath path;
    path.moveTo(BulbX - 3.6, 23.0);
    path.cubicTo(BulbX - 3.8, 20.0, BulbX - BulbRadius, 19.0, BulbX - BulbRadius, BulbY);
    path.arcTo(QRectF(BulbX - BulbRadius, BulbY - BulbRadius, 2 * BulbRadius, 2 * BulbRadius), 180,
               -180);
    path.cubicTo(BulbX + BulbRadius, 19.0, BulbX + 3.8, 20.0, BulbX + 3.6, 23.0);
    path.closeSubpath();
    return path;
}

void drawGlass(QPainter &painter) {
    QRadialGradient glow(QPointF(BulbX - 2.5, BulbY - 3.0), BulbRadius + 3.5);
    glow.setColorAt(0.0, QColor(255, 255, 236));
    glow.setColorAt(0.35, QColor(255, 246, 120));
    glow.setColorAt(0.8, QColor(255, 214, 20));
    glow.setColorAt(1.0, QColor(246, 182, 0));
    painter.setBrush(glow);
    painter.setPen(QPen(QColor(176, 112, 0), 1.0));
    painter.drawPath(glassOutline());

    // The glowing filament.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(226, 104, 0), 0.75, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath filament;
    filament.moveTo(BulbX - 2.2, 22.5);
    filament.lineTo(BulbX - 2.2, 16.5);
    filament.lineTo(BulbX - 1.1, 15.2);
    filament.lineTo(BulbX, 16.5);
    filament.lineTo(BulbX + 1.1, 15.2);
    filament.lineTo(BulbX + 2.2, 16.5);
    filament.lineTo(BulbX + 2.2, 22.5);
    painter.drawPath(filament);

    // A highlight on the glass.
    painter.setPen(QPen(QColor(255, 255, 240), 1.3, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(QRectF(BulbX - 6.0, BulbY - 6.0, 8.0, 8.0), 100 * 16, 70 * 16);
}

void drawBase(QPainter &painter) {
    const QRectF base(BulbX - 4.6, 22.6, 9.2, 8.4);
    QLinearGradient metal(base.topLeft(), base.topRight());
    metal.setColorAt(0.0, QColor(20, 110, 30));
    metal.setColorAt(0.4, QColor(110, 210, 100));
    metal.setColorAt(1.0, QColor(16, 96, 24));
    painter.setBrush(metal);
    painter.setPen(QPen(QColor(10, 70, 16), 0.9));
    painter.drawRoundedRect(base, 1.2, 1.2);

    // The screw threads.
    painter.setPen(QPen(QColor(10, 70, 16), 0.8));
    for (const double y : {25.4, 28.2})
        painter.drawLine(QPointF(base.left() + 0.3, y), QPointF(base.right() - 0.3, y + 0.6));

    // The contact at the bottom.
    painter.setBrush(QColor(60, 60, 60));
    painter.setPen(Qt::NoPen);
    painter.drawChord(QRectF(BulbX - 2.6, 29.4, 5.2, 4.6), 180 * 16, 180 * 16);
}

QImage drawLargeLamp() {
    QImage large(LampWidth * Scale, LampHeight * Scale, QImage::Format_ARGB32_Premultiplied);
    large.fill(Qt::transparent);
    QPainter painter(&large);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(Scale, Scale);
    painter.translate(0, VerticalShift);
    drawRays(painter);
    drawBase(painter);
    drawGlass(painter);
    return large;
}

// Settles the soft edges against the lit-cell colour; what is nearly empty becomes pure white,
// which the board leaves out, and no pixel of the lamp itself stays pure white.
QImage settleOnWhite(const QImage &soft) {
    QImage result(soft.size(), QImage::Format_RGB32);
    for (int y = 0; y < soft.height(); ++y) {
        for (int x = 0; x < soft.width(); ++x) {
            const QRgb pixel = soft.pixel(x, y); // unpremultiplied
            const int alpha = qAlpha(pixel);
            if (alpha < OpaqueFromAlpha) {
                result.setPixel(x, y, qRgb(255, 255, 255));
                continue;
            }
            const auto mix = [alpha](int front, int back) {
                return (front * alpha + back * (255 - alpha)) / 255;
            };
            QRgb settled =
                qRgb(mix(qRed(pixel), qRed(LitCellColor)), mix(qGreen(pixel), qGreen(LitCellColor)),
                     mix(qBlue(pixel), qBlue(LitCellColor)));
            if (settled == qRgb(255, 255, 255))
                settled = qRgb(254, 254, 254);
            result.setPixel(x, y, settled);
        }
    }
    return result;
}

QImage drawLamp(int scale) {
    const QImage soft = drawLargeLamp()
                            .scaled(LampWidth * scale, LampHeight * scale, Qt::IgnoreAspectRatio,
                                    Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_ARGB32);
    return settleOnWhite(soft);
}

} // namespace

static ArtRegistration lampRegistration("akari_lamp.bmp", drawLamp);
