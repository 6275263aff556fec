// The calendar window's picture: a decorated Christmas tree at the left in a snowy winter night.
// The right part stays calm: dark night sky behind the lime title, a pale haze behind the door
// grid so that the grey buttons, the black day numbers and the blue marks read well on it.
#include "ArtRegistry.h"
#include "ScaledCanvas.h"
#include "SnowCrystal.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace {

// Logical size of the picture. Every coordinate below is in these units, and the same coordinates
// are used at both scales.
constexpr int Width = 1096;
constexpr int Height = 685;
// The tree's vertical axis. Boughs, trunk, lights, baubles and the top star are all placed
// relative to it.
constexpr qreal TreeX = 228;
// The right part that the door grid covers. Stars are kept out of it, and the snow falling in it
// is smaller and fainter.
const QRectF DoorArea(460, 70, 636, 570);

using Random = std::mt19937;

// random() yields a 32-bit value from 0 to 2^32 − 1, so dividing by 2^32 gives a fraction below 1
// and the result lies in [low, high). Every call consumes one value of the shared generator.
qreal uniform(Random &random, qreal low, qreal high) {
    return low + (high - low) * (random() / 4294967296.0);
}

// The glow has the full colour at the centre, a third of its alpha at 35 % of the radius and none
// at the rim. It leaves the painter with no pen, and drawMoon and drawLightChain rely on that for
// the shapes they draw next.
void drawGlow(QPainter &painter, QPointF centre, qreal radius, QColor colour) {
    QRadialGradient glow(centre, radius);
    glow.setColorAt(0, colour);
    colour.setAlpha(colour.alpha() / 3);
    glow.setColorAt(0.35, colour);
    colour.setAlpha(0);
    glow.setColorAt(1, colour);
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, radius, radius);
}

// The first layer fills the whole canvas, from deep blue at the top to a lighter blue at the
// bottom.
void drawSky(QPainter &painter) {
    QLinearGradient sky(0, 0, 0, Height);
    sky.setColorAt(0.0, QColor(14, 30, 78));
    sky.setColorAt(0.25, QColor(30, 60, 122));
    sky.setColorAt(0.6, QColor(58, 100, 168));
    sky.setColorAt(1.0, QColor(96, 138, 198));
    painter.fillRect(QRect(0, 0, Width, Height), sky);
}

// Transparent at `from`, opaque from `to` on, with a smooth step between.
QLinearGradient fadeIn(QPointF from, QPointF to) {
    // Only the alpha of the stops matters, since the gradient is used as a DestinationIn mask.
    // Nine stops follow the smooth step 3t² − 2t³; at t = 0.5 the alpha is int(255 × 0.5) = 127.
    QLinearGradient fade(from, to);
    for (int step = 0; step <= 8; ++step) {
        const qreal t = step / 8.0;
        fade.setColorAt(t, QColor(0, 0, 0, int(255 * t * t * (3 - 2 * t))));
    }
    return fade;
}

// A pale moonlit haze behind the door grid: the blue marks, the black numbers and the grey
// buttons need a light ground, while the lime title above stays on the dark night sky.
void drawHaze(QPainter &painter) {
    // The haze is painted on its own premultiplied ARGB canvas, because the RGB32 target has no
    // alpha to mask. It takes the painter's device pixel ratio so its pixels match the target at
    // either scale.
    QImage haze = scaledCanvas(QSize(Width, Height), int(painter.device()->devicePixelRatio()),
                               QImage::Format_ARGB32_Premultiplied);
    QLinearGradient tint(0, 200, 0, Height);
    tint.setColorAt(0, QColor(150, 182, 228));
    tint.setColorAt(1, QColor(176, 202, 238));
    QPainter layer(&haze);
    layer.fillRect(haze.rect(), tint);
    // DestinationIn multiplies the tint's alpha by each mask, so the two fades combine as a
    // product. The haze is clear above y = 135 and left of x = 320, and full only below y = 240
    // and right of x = 488.
    layer.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    layer.fillRect(haze.rect(), fadeIn(QPointF(0, 135), QPointF(0, 240)));
    layer.fillRect(haze.rect(), fadeIn(QPointF(320, 0), QPointF(488, 0)));
    // The layer painter is ended before the haze image is drawn onto the picture.
    layer.end();
    painter.drawImage(0, 0, haze);
}

void drawStars(QPainter &painter, Random &random) {
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 140; ++i) {
        // All three values are drawn before the test below. Each star therefore takes three random
        // values whether it is skipped or not, so later users of the generator see the same
        // sequence.
        const QPointF at(uniform(random, 0, Width), uniform(random, 0, 260));
        const qreal size = uniform(random, 0.5, 1.4);
        const int alpha = int(uniform(random, 90, 220));
        // Skips stars in the door area widened by 10 on the left, top and right, and those below
        // the line y = 70 + 0.1x. At x = 400, stars appear only above y = 110.
        if (DoorArea.adjusted(-10, -10, 10, 0).contains(at) || at.y() > 70 + at.x() * 0.1)
            continue;
        painter.setBrush(QColor(255, 250, 230, alpha));
        painter.drawEllipse(at, size, size);
    }
}

void drawMoon(QPainter &painter) {
    const QPointF centre(400, 52);
    // The glow is drawn first and leaves the pen off, so the moon's face and craters have no
    // outline.
    drawGlow(painter, centre, 120, QColor(230, 235, 255, 90));
    // The gradient's centre sits up and left of the disc, so the face is brightest toward the
    // upper left; its radius of 34 reaches past the disc's 28.
    QRadialGradient face(centre + QPointF(-8, -8), 34);
    face.setColorAt(0, QColor(255, 253, 240));
    face.setColorAt(0.8, QColor(238, 236, 214));
    face.setColorAt(1, QColor(214, 212, 196));
    painter.setBrush(face);
    painter.drawEllipse(centre, 28, 28);
    // Three translucent craters on the face.
    painter.setBrush(QColor(200, 198, 180, 90));
    painter.drawEllipse(centre + QPointF(8, 6), 6, 5);
    painter.drawEllipse(centre + QPointF(-9, 10), 4, 4);
    painter.drawEllipse(centre + QPointF(-4, -11), 3.5, 3);
}

// A filled hill closed along the bottom edge. A first curve runs from leftY at the left edge to
// (midX, midY), and a second ends at rightY on the right edge.
QPainterPath hill(qreal leftY, qreal midX, qreal midY, qreal rightY) {
    QPainterPath path(QPointF(0, Height));
    path.lineTo(0, leftY);
    path.cubicTo(midX * 0.5, leftY - 20, midX * 0.8, midY, midX, midY);
    path.cubicTo(midX + (Width - midX) * 0.3, midY + 2, Width * 0.85, rightY - 8, Width, rightY);
    path.lineTo(Width, Height);
    path.closeSubpath();
    return path;
}

void drawGround(QPainter &painter) {
    // The far snow is lighter than the haze above it, so the marks of the last row stay clear.
    QLinearGradient far(0, 540, 0, Height);
    far.setColorAt(0, QColor(204, 220, 244));
    far.setColorAt(1, QColor(168, 190, 228));
    painter.setPen(Qt::NoPen);
    painter.setBrush(far);
    // The far hill starts at y = 548 on the left, dips to 575 at x = 300 and ends at 645 on the
    // right. The near hill drawn next covers its lower part.
    painter.drawPath(hill(548, 300, 575, 645));

    QLinearGradient near(0, 590, 0, Height);
    near.setColorAt(0, QColor(238, 244, 252));
    near.setColorAt(0.5, QColor(205, 220, 240));
    near.setColorAt(1, QColor(160, 182, 220));
    painter.setBrush(near);
    painter.drawPath(hill(612, 520, 652, 662));
}

// One layer of boughs: a cone whose lower edge hangs in scallops.
QPainterPath boughPath(qreal top, qreal bottom, qreal halfWidth, int scallops) {
    // Starts at the apex, curves down to the left bottom corner, runs along the scallops to the
    // right and curves back to the apex.
    QPainterPath path(QPointF(TreeX, top));
    path.quadTo(TreeX - halfWidth * 0.35, top + (bottom - top) * 0.55, TreeX - halfWidth, bottom);
    // Width of one scallop: 2 × 212 / 9 ≈ 47.1 for the lowest layer.
    const qreal step = 2 * halfWidth / scallops;
    for (int i = 0; i < scallops; ++i) {
        const qreal x0 = TreeX - halfWidth + step * i;
        // Even scallops have their control point at bottom − 2 and end at bottom. Odd ones have it
        // at bottom − 8 and end at bottom − 4, so deep and shallow scallops alternate.
        const qreal sag = (i % 2 ? 10 : 16);
        path.quadTo(x0 + step / 2, bottom - 18 + sag, x0 + step, bottom - ((i + 1) % 2 ? 0 : 4));
    }
    path.quadTo(TreeX + halfWidth * 0.35, top + (bottom - top) * 0.55, TreeX, top);
    return path;
}

void drawNeedles(QPainter &painter, const QPainterPath &bough, QRectF box, Random &random) {
    painter.save();
    painter.setClipPath(bough);
    // One needle per 28 square units of the layer's box: 424 × 215 / 28 gives 3255 needles for the
    // lowest layer. The clip hides those falling outside the bough.
    for (int i = 0; i < int(box.width() * box.height() / 28); ++i) {
        const QPointF at(uniform(random, box.left(), box.right()),
                         uniform(random, box.top(), box.bottom()));
        // Needles point outward from the tree's axis and slant downward.
        const qreal side = at.x() < TreeX ? -1 : 1;
        const qreal length = uniform(random, 5, 11);
        const bool light = uniform(random, 0, 1) < 0.5;
        painter.setPen(QPen(light ? QColor(90, 170, 95, 90) : QColor(5, 40, 22, 110), 1.3));
        painter.drawLine(at, at + QPointF(side * length * 0.8, length * 0.6));
    }
    // Restoring removes the clip before the next layer is drawn.
    painter.restore();
}

void drawSnowRim(QPainter &painter, qreal bottom, qreal halfWidth, int scallops) {
    painter.setPen(QPen(QColor(240, 248, 255, 220), 3.2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // Uses the same step and sag as boughPath, so each rim follows its scallop. It spans the
    // middle 70 % of the scallop, with its control point 2 units above the bough's.
    const qreal step = 2 * halfWidth / scallops;
    for (int i = 0; i < scallops; ++i) {
        const qreal x0 = TreeX - halfWidth + step * i;
        const qreal sag = (i % 2 ? 10 : 16);
        QPainterPath rim(QPointF(x0 + step * 0.15, bottom - 6));
        rim.quadTo(x0 + step / 2, bottom - 20 + sag, x0 + step * 0.85, bottom - 7);
        painter.drawPath(rim);
    }
}

// One layer of boughs: apex y, lower edge y, half the width at the lower edge, and the number of
// scallops.
struct Layer {
    qreal top;
    qreal bottom;
    qreal halfWidth;
    int scallops;
};

// Ordered from the lowest, widest layer to the top one. Each layer's top lies above the bottom of
// the next, so every later layer overlaps the one before and is painted over it.
constexpr std::array<Layer, 6> Layers = {{{360, 575, 212, 9},
                                          {290, 490, 182, 8},
                                          {225, 410, 150, 7},
                                          {165, 330, 120, 6},
                                          {115, 255, 90, 5},
                                          {78, 185, 60, 4}}};

// The trunk reaches from y = 555 to 617. It is drawn before the boughs, so the lowest layer,
// ending at 575, covers its top.
void drawTrunk(QPainter &painter) {
    QLinearGradient bark(TreeX - 20, 0, TreeX + 20, 0);
    bark.setColorAt(0, QColor(60, 35, 20));
    bark.setColorAt(0.6, QColor(112, 70, 40));
    bark.setColorAt(1, QColor(70, 42, 24));
    painter.setPen(Qt::NoPen);
    painter.setBrush(bark);
    painter.drawRect(QRectF(TreeX - 20, 555, 40, 62));
}

// Each layer casts a soft shadow on the layer below it, never on the sky beside the tree.
void drawBoughShadow(QPainter &painter, const QPainterPath &bough, const QPainterPath &below) {
    painter.save();
    painter.setClipPath(below);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(2, 20, 10, 110));
    // The outline is moved down by 7 units; the clip keeps only the part overlapping the layer
    // below.
    painter.drawPath(bough.translated(0, 7));
    painter.restore();
}

void drawBoughs(QPainter &painter, Random &random) {
    // Holds the previous layer's outline. It is empty for the first layer, which therefore casts
    // no shadow.
    QPainterPath below;
    for (const Layer &layer : Layers) {
        const QPainterPath bough =
            boughPath(layer.top, layer.bottom, layer.halfWidth, layer.scallops);
        if (!below.isEmpty())
            drawBoughShadow(painter, bough, below);
        below = bough;
        // The gradient centre lies right of the axis and 40 units below the apex, so each layer is
        // lightest toward its upper right.
        QRadialGradient green(QPointF(TreeX + layer.halfWidth * 0.3, layer.top + 40),
                              layer.halfWidth * 1.4);
        green.setColorAt(0, QColor(52, 140, 70));
        green.setColorAt(0.55, QColor(24, 92, 48));
        green.setColorAt(1, QColor(8, 46, 28));
        painter.setPen(QPen(QColor(6, 36, 20), 1.5));
        painter.setBrush(green);
        painter.drawPath(bough);
        // Needles and the snow rim are drawn after the fill and before the next layer, so the
        // layer above covers them where the two overlap.
        drawNeedles(painter, bough,
                    QRectF(TreeX - layer.halfWidth, layer.top, 2 * layer.halfWidth,
                           layer.bottom - layer.top),
                    random);
        drawSnowRim(painter, layer.bottom, layer.halfWidth, layer.scallops);
    }
}

// A garland of warm lights hanging across one layer of boughs.
void drawLightChain(QPainter &painter, const Layer &layer, Random &random) {
    // The garland hangs 68 % of the way down the layer. Its half-span is halfWidth times a factor
    // growing from 0.25 at the apex to 1 at the lower edge, times 0.92. For the lowest layer, y ≈
    // 506.2 and reach ≈ 212 × 0.76 × 0.92 ≈ 148.
    const qreal y = layer.bottom - (layer.bottom - layer.top) * 0.32;
    const qreal reach =
        layer.halfWidth * (0.25 + 0.75 * (y - layer.top) / (layer.bottom - layer.top)) * 0.92;
    QPainterPath wire(QPointF(TreeX - reach, y - 14));
    // The wire's ends lie 14 above y and its control point 22 below, so it sags in the middle.
    wire.quadTo(TreeX, y + 22, TreeX + reach, y - 14);
    painter.save();
    // The wire is clipped to this layer's outline so it never shows on the sky. The lights drawn
    // after the restore are not clipped.
    painter.setClipPath(boughPath(layer.top, layer.bottom, layer.halfWidth, layer.scallops));
    painter.setPen(QPen(QColor(20, 30, 20, 180), 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(wire);
    painter.restore();
    const std::array<QColor, 4> colours = {QColor(255, 214, 110), QColor(255, 170, 80),
                                           QColor(255, 240, 180), QColor(255, 120, 90)};
    // One light per 18 units of half-span, placed at i / count for i from 1 to count − 1, so the
    // wire's ends carry none. The lowest layer gets count = 8 and seven lights; the top layer
    // (reach ≈ 42) gets count = 2 and a single light.
    const int count = int(reach / 18);
    for (int i = 1; i < count; ++i) {
        const QPointF at = wire.pointAtPercent(qreal(i) / count);
        // Each light takes one value from the shared generator for its colour.
        const QColor colour = colours[random() % colours.size()];
        QColor halo = colour;
        halo.setAlpha(210);
        drawGlow(painter, at, 17, halo);
        painter.setBrush(QColor(255, 252, 235));
        // drawGlow left the pen off, so the bulb has no outline.
        painter.drawEllipse(at, 3.0, 3.0);
    }
}

void drawBauble(QPainter &painter, QPointF centre, qreal radius, QColor colour) {
    // A thin hanger rises above a gold cap. The ball is shaded with its focal point up and left of
    // the centre, where a small white highlight sits.
    painter.setPen(QPen(QColor(150, 120, 50), 1));
    painter.drawLine(centre - QPointF(0, radius + 3), centre - QPointF(0, radius + 10));
    painter.setBrush(QColor(212, 175, 80));
    painter.setPen(Qt::NoPen);
    painter.drawRect(QRectF(centre.x() - 3, centre.y() - radius - 4, 6, 5));
    QRadialGradient shine(centre, radius, centre + QPointF(-radius * 0.4, -radius * 0.4));
    shine.setColorAt(0, colour.lighter(190));
    shine.setColorAt(0.45, colour);
    shine.setColorAt(1, colour.darker(260));
    painter.setBrush(shine);
    painter.drawEllipse(centre, radius, radius);
    painter.setBrush(QColor(255, 255, 255, 200));
    painter.drawEllipse(centre + QPointF(-radius * 0.38, -radius * 0.42), radius * 0.22,
                        radius * 0.15);
}

void drawBaubles(QPainter &painter) {
    struct Bauble {
        qreal x, y, radius;
        QColor colour;
    };
    const QColor red(200, 24, 32), gold(220, 160, 30), blue(40, 90, 210), silver(170, 180, 200),
        purple(150, 40, 160);
    // Fixed positions relative to the tree's axis, from the lowest layer upward. No random values
    // are used here, so the generator's sequence is unaffected.
    const std::array<Bauble, 17> baubles = {{{TreeX - 150, 548, 12, red},
                                             {TreeX - 55, 560, 11, gold},
                                             {TreeX + 45, 545, 12, blue},
                                             {TreeX + 160, 552, 12, silver},
                                             {TreeX - 110, 470, 11, purple},
                                             {TreeX + 10, 478, 12, red},
                                             {TreeX + 120, 468, 11, gold},
                                             {TreeX - 85, 392, 10, blue},
                                             {TreeX + 55, 398, 11, red},
                                             {TreeX - 20, 360, 9, silver},
                                             {TreeX + 92, 318, 10, purple},
                                             {TreeX - 65, 316, 10, gold},
                                             {TreeX + 15, 288, 9, blue},
                                             {TreeX - 40, 240, 9, red},
                                             {TreeX + 48, 238, 9, gold},
                                             {TreeX + 25, 170, 8, silver},
                                             {TreeX - 22, 160, 8, red}}};
    for (const Bauble &bauble : baubles)
        drawBauble(painter, QPointF(bauble.x, bauble.y), bauble.radius, bauble.colour);
}

QPainterPath starPath(QPointF centre, qreal outer, qreal inner) {
    QPainterPath path;
    // Ten corners 36° apart, starting straight up, alternate between the outer and inner radius,
    // giving a five-pointed star.
    for (int i = 0; i < 10; ++i) {
        const qreal angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const qreal r = i % 2 ? inner : outer;
        const QPointF p = centre + QPointF(r * std::cos(angle), r * std::sin(angle));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

void drawTreeStar(QPainter &painter) {
    // The star sits at y = 66, just above the top layer's apex at 78.
    const QPointF centre(TreeX, 66);
    drawGlow(painter, centre, 80, QColor(255, 225, 120, 170));
    QRadialGradient gold(centre + QPointF(-5, -6), 32);
    gold.setColorAt(0, QColor(255, 250, 200));
    gold.setColorAt(0.5, QColor(255, 210, 60));
    gold.setColorAt(1, QColor(200, 130, 20));
    painter.setPen(QPen(QColor(150, 95, 10), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(gold);
    painter.drawPath(starPath(centre, 30, 12.5));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 240, 170));
    // A small, paler star offset up and left forms the highlight.
    painter.drawPath(starPath(centre + QPointF(-2, -2), 9, 4));
}

void drawGift(QPainter &painter, QRectF box, QColor paper, QColor ribbon) {
    QLinearGradient shade(box.topLeft(), box.topRight());
    shade.setColorAt(0, paper.lighter(125));
    shade.setColorAt(1, paper.darker(150));
    painter.setPen(QPen(paper.darker(220), 1));
    painter.setBrush(shade);
    painter.drawRect(box);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ribbon);
    // The two ribbon strips cross at the box centre. The bow is two ellipses and a knot on the
    // middle of the top edge.
    painter.drawRect(QRectF(box.center().x() - 4, box.top(), 8, box.height()));
    painter.drawRect(QRectF(box.left(), box.center().y() - 4, box.width(), 8));
    painter.setPen(QPen(ribbon.darker(130), 1.5));
    painter.setBrush(ribbon.lighter(115));
    const QPointF knot(box.center().x(), box.top());
    painter.drawEllipse(knot + QPointF(-9, -5), 9, 5.5);
    painter.drawEllipse(knot + QPointF(9, -5), 9, 5.5);
    painter.setBrush(ribbon);
    painter.drawEllipse(knot + QPointF(0, -2), 4, 4);
}

// Drawn in order of their top edges, 586 to 612, so each lower box covers the higher ones where
// they meet.
void drawGifts(QPainter &painter) {
    drawGift(painter, QRectF(84, 586, 62, 44), QColor(190, 30, 40), QColor(240, 200, 80));
    drawGift(painter, QRectF(278, 592, 70, 40), QColor(40, 80, 180), QColor(225, 230, 240));
    drawGift(painter, QRectF(150, 604, 46, 32), QColor(30, 130, 70), QColor(210, 40, 50));
    drawGift(painter, QRectF(336, 612, 40, 28), QColor(200, 150, 40), QColor(160, 30, 40));
}

void drawFallingSnow(QPainter &painter, Random &random) {
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 420; ++i) {
        // Position, radius and alpha take four random values per flake, whichever branch is
        // chosen.
        const QPointF at(uniform(random, 0, Width), uniform(random, 0, Height));
        // Flakes over the door grid get radius 0.6–1.5 and alpha 50–110, against 0.8–3.0 and
        // 120–230 elsewhere.
        const bool calm = DoorArea.contains(at);
        const qreal radius = calm ? uniform(random, 0.6, 1.5) : uniform(random, 0.8, 3.0);
        const int alpha = calm ? int(uniform(random, 50, 110)) : int(uniform(random, 120, 230));
        QRadialGradient flake(at, radius);
        flake.setColorAt(0, QColor(255, 255, 255, alpha));
        flake.setColorAt(0.6, QColor(245, 250, 255, alpha * 2 / 3));
        flake.setColorAt(1, QColor(240, 248, 255, 0));
        painter.setBrush(flake);
        painter.drawEllipse(at, radius, radius);
    }
    // The four large crystals all lie left of the door area, whose left edge is x = 460.
    const std::array<QPointF, 4> crystals = {QPointF(46, 46), QPointF(430, 200), QPointF(26, 330),
                                             QPointF(420, 420)};
    for (const QPointF &at : crystals)
        drawSnowCrystal(painter, at, 11, QColor(235, 245, 255, 200), 1.6);
}

QImage drawBackground(int scale) {
    // RGB32 has no alpha, which suits the JPEG the picture is written as.
    QImage image = scaledCanvas(QSize(Width, Height), scale, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Fixed seed: every run and both scales use the same random sequence in the same order, so
    // each random item lands at the same logical position. The steps below must keep their order
    // and their number of random draws.
    Random random(1225);
    // Back to front: sky, haze, stars, moon, ground, then the tree from trunk to star, then gifts,
    // and falling snow over everything.
    drawSky(painter);
    drawHaze(painter);
    drawStars(painter, random);
    drawMoon(painter);
    drawGround(painter);
    drawTrunk(painter);
    drawBoughs(painter, random);
    for (const Layer &layer : Layers)
        drawLightChain(painter, layer, random);
    drawBaubles(painter);
    drawTreeStar(painter);
    drawGifts(painter);
    drawFallingSnow(painter, random);
    return image;
}

} // namespace

// drawBackground takes the scale, so the constructor taking a scale is chosen and the piece is
// also drawn at twice its size.
static ArtRegistration registration("advent_background.jpg", drawBackground);
