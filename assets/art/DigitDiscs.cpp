// The ten digit discs of the "Zahlen" puzzle, 40 x 40: a yellow disc on a red shadow with the
// black digit, on the white of the board.
#include "ArtRegistry.h"
#include "ScaledCanvas.h"
#include "SixteenColours.h"

#include <QFont>
#include <QPainter>
#include <QRadialGradient>

namespace {

constexpr int DiscSize = 40;
constexpr int FirstId = 14040;

QImage drawDisc(int digit, int scale) {
    QImage disc = scaledCanvas(QSize(DiscSize, DiscSize), scale, QImage::Format_RGB32);
    disc.fill(Qt::white);
    QPainter painter(&disc);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 24, 24));
    painter.drawEllipse(QRectF(4.5, 4.5, 34, 34));
    // Lit from the top left, so the disc looks raised off its shadow.
    QRadialGradient face(QPointF(13, 12), 26);
    face.setColorAt(0, QColor(255, 250, 150));
    face.setColorAt(1, QColor(246, 200, 0));
    painter.setBrush(face);
    painter.setPen(QPen(QColor(176, 120, 0), 1));
    painter.drawEllipse(QRectF(1.5, 1.5, 33, 33));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(23);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(1, 1, 34, 34), Qt::AlignCenter, QString::number(digit));
    painter.end();
    return withSixteenColours(disc);
}

struct DiscRegistrations {
    DiscRegistrations() {
        for (int digit = 0; digit <= 9; ++digit)
            ArtRegistration(QString::number(FirstId + digit) + ".bmp",
                            [digit](int scale) { return drawDisc(digit, scale); });
    }
};

const DiscRegistrations registrations;

} // namespace
