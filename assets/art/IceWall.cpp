// The icy wall of the gift store, 64 x 64: pale blue ice crossed by fracture planes, a few
// cracks and bright frost glints. Drawn from a fixed seed so it never changes.
#include "ArtRegistry.h"
#include "ScaledCanvas.h"

#include <QLinearGradient>
#include <QPainter>
#include <random>

namespace {

constexpr int WallSize = 64;
constexpr unsigned IceSeed = 20161224;

// Facets: long straight fracture planes across the block, each a faint light edge with a
// slightly darker side, laid over a gradient from pale to deeper blue.
void drawFacets(QPainter &painter, std::mt19937 &random) {
    QLinearGradient depth(0, 0, WallSize, WallSize);
    depth.setColorAt(0, QColor(222, 242, 255));
    depth.setColorAt(0.55, QColor(188, 224, 248));
    depth.setColorAt(1, QColor(160, 204, 238));
    painter.fillRect(0, 0, WallSize, WallSize, depth);
    std::uniform_real_distribution<double> edge(-8.0, WallSize + 8.0);
    for (int plane = 0; plane < 7; ++plane) {
        const QPointF from(edge(random), -2);
        const QPointF to(edge(random), WallSize + 2);
        const QPointF side(plane % 2 == 0 ? 1.0 : -1.0, 0);
        painter.setPen(QPen(QColor(255, 255, 255, 150), 1));
        painter.drawLine(from, to);
        painter.setPen(QPen(QColor(120, 172, 214, 70), 2));
        painter.drawLine(from + side * 1.5, to + side * 1.5);
    }
    // A soft sheen: a broad lighter band from the top left.
    QLinearGradient sheen(0, 0, WallSize, WallSize / 2.0);
    sheen.setColorAt(0, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.45, QColor(255, 255, 255, 90));
    sheen.setColorAt(0.6, QColor(255, 255, 255, 0));
    painter.fillRect(0, 0, WallSize, WallSize, sheen);
}

// Thin darker cracks that wander across the ice.
void drawCracks(QPainter &painter, std::mt19937 &random) {
    std::uniform_real_distribution<double> place(6.0, WallSize - 6.0);
    std::uniform_real_distribution<double> turn(-3.0, 3.0);
    painter.setPen(QPen(QColor(96, 150, 200, 170), 1));
    for (int crack = 0; crack < 3; ++crack) {
        QPointF point(place(random), place(random));
        const QPointF heading(crack % 2 == 0 ? 5.0 : -4.0, crack == 1 ? -5.0 : 4.0);
        for (int segment = 0; segment < 3; ++segment) {
            const QPointF next = point + heading + QPointF(turn(random), turn(random));
            painter.drawLine(point, next);
            point = next;
        }
    }
}

// Small four-pointed frost glints.
void drawGlints(QPainter &painter, std::mt19937 &random) {
    std::uniform_real_distribution<double> place(4.0, WallSize - 4.0);
    painter.setPen(QPen(QColor(255, 255, 255, 230), 1));
    for (int glint = 0; glint < 5; ++glint) {
        const QPointF centre(place(random), place(random));
        const double arm = glint % 2 == 0 ? 2.5 : 1.5;
        painter.drawLine(centre - QPointF(arm, 0), centre + QPointF(arm, 0));
        painter.drawLine(centre - QPointF(0, arm), centre + QPointF(0, arm));
    }
}

QImage drawIceWall(int scale) {
    QImage wall = scaledCanvas(QSize(WallSize, WallSize), scale, QImage::Format_RGB32);
    QPainter painter(&wall);
    painter.setRenderHint(QPainter::Antialiasing);
    std::mt19937 random(IceSeed);
    drawFacets(painter, random);
    drawCracks(painter, random);
    drawGlints(painter, random);
    return wall;
}

} // namespace

static ArtRegistration iceWallRegistration("vexed_wall.bmp", drawIceWall);
