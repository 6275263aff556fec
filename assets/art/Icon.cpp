// The program icon: a blue snow crystal on a little calendar page with a red header band and two
// binding rings, on a transparent ground. The window uses the 256 and 48 px forms; a desktop
// gets every size of its icon theme. Each small size has its own measures, with the page's
// outline on pixel centres and a simpler crystal, so it stays crisp.
#include "ArtRegistry.h"
#include "SnowCrystal.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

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
const IconMeasures Half{128, QRectF(11, 13, 106, 107), 11, 31, 7, 19, 3, 33, 3.5, 2};
const IconMeasures Medium{64, QRectF(5.5, 6.5, 53, 53), 6, 16.5, 5, 12, 2, 15.5, 3.2, 1};
const IconMeasures Small{48, QRectF(4, 5, 40, 40), 4, 12, 4, 9, 1.5, 11.5, 2.4, 1};
const IconMeasures Tiny{32, QRectF(2.5, 3.5, 27, 27), 3, 8.5, 3, 6, 1, 7.5, 2, 1};
const IconMeasures Minute{24, QRectF(1.5, 2.5, 21, 20), 2, 5.5, 2, 4.5, 1, 5, 2, 0};
const IconMeasures Least{16, QRectF(0.5, 1.5, 15, 14), 1.5, 4.5, 2, 3, 0, 3.5, 1.2, 0};

// Below 48 px a line of whole-pixel width is centred where it covers whole pixels: on a pixel's
// centre for odd widths, on a pixel border for even ones.
qreal alignForWidth(const IconMeasures &m, qreal at, qreal width) {
    if (m.size >= 48)
        return at;
    return qRound(width) % 2 == 1 ? std::floor(at) + 0.5 : std::round(at);
}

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

void drawRing(QPainter &painter, const IconMeasures &m, qreal at) {
    const qreal centreX = alignForWidth(m, at, m.ringWidth);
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
    const QPointF centre(alignForWidth(m, body.center().x(), m.crystalLine),
                         alignForWidth(m, body.center().y(), m.crystalLine));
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

template <const IconMeasures &measures> QImage drawSized() {
    return drawIcon(measures);
}

} // namespace

static ArtRegistration largeRegistration("advent_icon.png", drawSized<Large>);
static ArtRegistration smallRegistration("advent_icon48.png", drawSized<Small>);

// The icon theme's sizes, for installation only.
static ArtRegistration theme16("icon-16.png", drawSized<Least>, ArtUse::InstallOnly);
static ArtRegistration theme24("icon-24.png", drawSized<Minute>, ArtUse::InstallOnly);
static ArtRegistration theme32("icon-32.png", drawSized<Tiny>, ArtUse::InstallOnly);
static ArtRegistration theme48("icon-48.png", drawSized<Small>, ArtUse::InstallOnly);
static ArtRegistration theme64("icon-64.png", drawSized<Medium>, ArtUse::InstallOnly);
static ArtRegistration theme128("icon-128.png", drawSized<Half>, ArtUse::InstallOnly);
static ArtRegistration theme256("icon-256.png", drawSized<Large>, ArtUse::InstallOnly);
