/*
 * Draws six arms, one every 60 degrees around the centre, each running out to the radius. Each arm
 * carries branchPairs V-shaped pairs of side branches that slant 45 degrees toward its tip. The
 * outer save and restore leave the caller's painter unchanged.
 */
#include "SnowCrystal.h"

#include <QPen>
#include <cmath>
#include <numbers>

void drawSnowCrystal(QPainter &painter, QPointF centre, qreal radius, const QColor &colour,
                     qreal lineWidth, int branchPairs) {
    painter.save();
    painter.translate(centre);
    painter.setPen(QPen(colour, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    const qreal branch = radius * 0.34;
    for (int arm = 0; arm < 6; ++arm) {
        painter.save();
        painter.rotate(60.0 * arm);
        painter.drawLine(QPointF(0, 0), QPointF(0, -radius));
        for (int pair = 0; pair < branchPairs; ++pair) {
            // With one pair, the branches sit at 55 % of the radius. With two, they sit at 45 %
            // and 72 %, and the outer pair is 0.75 as long.
            const qreal at = branchPairs == 1 ? 0.55 : 0.45 + 0.27 * pair;
            const QPointF root(0, -radius * at);
            const qreal length = branch * (pair == 0 ? 1.0 : 0.75);
            const qreal dx = length * std::sin(std::numbers::pi / 4);
            const qreal dy = length * std::cos(std::numbers::pi / 4);
            painter.drawLine(root, root + QPointF(-dx, -dy));
            painter.drawLine(root, root + QPointF(dx, -dy));
        }
        painter.restore();
    }
    painter.restore();
}
