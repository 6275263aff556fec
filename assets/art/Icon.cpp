// The program icon: a blue snow crystal on a little calendar page with a red header band and two
// binding rings, on a transparent ground. The small size has its own measures, aligned to whole
// pixels and with a simpler crystal, so it stays crisp.
#include "ArtRegistry.h"
#include "SnowCrystal.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

struct IconMeasures {
    int size;
    QRectF page;
    qreal corner;
    qreal headerHeight;
    qreal ringWidth;
    qreal ringHeight;
    qreal shadowOffset;
    qreal crystalRadius;
    qreal crystalLine;
    int crystalBranches;
};

const IconMeasures Large{256, QRectF(22, 26, 212, 214), 22, 62, 14, 38, 6, 66, 7, 2};
const IconMeasures Small{48, QRectF(4, 5, 40, 40), 4, 12, 4, 9, 1.5, 11.5, 2.4, 1};

void drawShadow(QPainter &painter, const IconMeasures &m) {
    painter.setPen(Qt::NoPen);
    const int layers = 4;
    for (int i = layers; i >= 1; --i) {
        const qreal spread = m.shadowOffset * i / layers;
        painter.setBrush(QColor(0, 0, 0, 26));
        painter.drawRoundedRect(m.page.adjusted(-spread / 2, spread, spread / 2, spread),
                                m.corner + spread, m.corner + spread);
    }
}

QPainterPath pagePath(const IconMeasures &m) {
    QPainterPath path;
    path.addRoundedRect(m.page, m.corner, m.corner);
    return path;
}

void drawSheet(QPainter &painter, const IconMeasures &m) {
    QLinearGradient paper(m.page.topLeft(), m.page.bottomRight());
    paper.setColorAt(0, QColor(255, 255, 255));
    paper.setColorAt(1, QColor(222, 230, 242));
    painter.setPen(QPen(QColor(120, 130, 150), m.size > 100 ? 2 : 1));
    painter.setBrush(paper);
    painter.drawPath(pagePath(m));
}

void drawHeader(QPainter &painter, const IconMeasures &m) {
    painter.save();
    painter.setClipPath(pagePath(m));
    const QRectF band(m.page.left(), m.page.top(), m.page.width(), m.headerHeight);
    QLinearGradient red(band.topLeft(), band.bottomLeft());
    red.setColorAt(0, QColor(238, 70, 60));
    red.setColorAt(1, QColor(170, 16, 24));
    painter.fillRect(band, red);
    painter.fillRect(QRectF(band.left(), band.top(), band.width(), band.height() * 0.38),
                     QColor(255, 255, 255, 45));
    painter.restore();
    painter.setPen(QPen(QColor(120, 130, 150), m.size > 100 ? 2 : 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(pagePath(m));
}

void drawRing(QPainter &painter, const IconMeasures &m, qreal centreX) {
    const QRectF hole(centreX - m.ringWidth * 0.45, m.page.top() + m.headerHeight * 0.42,
                      m.ringWidth * 0.9, m.ringWidth * 0.7);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(90, 10, 16));
    painter.drawEllipse(hole);
    const QRectF ring(centreX - m.ringWidth / 2, hole.center().y() - m.ringHeight, m.ringWidth,
                      m.ringHeight);
    QLinearGradient metal(ring.topLeft(), ring.topRight());
    metal.setColorAt(0, QColor(110, 114, 124));
    metal.setColorAt(0.45, QColor(245, 247, 252));
    metal.setColorAt(1, QColor(120, 124, 134));
    painter.setPen(QPen(QColor(70, 74, 84), m.size > 100 ? 1.5 : 0.8));
    painter.setBrush(metal);
    painter.drawRoundedRect(ring, m.ringWidth / 2, m.ringWidth / 2);
}

void drawCrystal(QPainter &painter, const IconMeasures &m) {
    const QRectF body(m.page.left(), m.page.top() + m.headerHeight, m.page.width(),
                      m.page.height() - m.headerHeight);
    const QPointF centre = body.center();
    if (m.size > 100) {
        QRadialGradient glow(centre, m.crystalRadius * 1.3);
        glow.setColorAt(0, QColor(150, 200, 255, 110));
        glow.setColorAt(1, QColor(150, 200, 255, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(glow);
        painter.drawEllipse(centre, m.crystalRadius * 1.3, m.crystalRadius * 1.3);
        drawSnowCrystal(painter, centre, m.crystalRadius, QColor(20, 60, 150), m.crystalLine + 3,
                        m.crystalBranches);
    }
    drawSnowCrystal(painter, centre, m.crystalRadius, QColor(40, 120, 220), m.crystalLine,
                    m.crystalBranches);
}

QImage drawIcon(const IconMeasures &m) {
    QImage image(m.size, m.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawShadow(painter, m);
    drawSheet(painter, m);
    drawHeader(painter, m);
    drawCrystal(painter, m);
    drawRing(painter, m, m.page.left() + m.page.width() * 0.27);
    drawRing(painter, m, m.page.left() + m.page.width() * 0.73);
    return image;
}

QImage drawLargeIcon() {
    return drawIcon(Large);
}
QImage drawSmallIcon() {
    return drawIcon(Small);
}

} // namespace

static ArtRegistration largeRegistration("advent_icon.png", drawLargeIcon);
static ArtRegistration smallRegistration("advent_icon48.png", drawSmallIcon);
