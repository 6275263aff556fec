// The sliding picture "weih": a close-up of an ice-blue snow crystal on a frosty, glittering
// ground with the greeting at the lower right. The picture is cut into 80-pixel pieces, so every
// part of it carries its own detail: crystal arms, distant crystals, blurred lights, small flakes
// and sparkles.
#include "ArtRegistry.h"
#include "ScaledCanvas.h"
#include "SnowCrystal.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace {

// Logical canvas size; every coordinate below is in these units.
constexpr int Width = 640;
constexpr int Height = 480;
// Centre and arm length of the big crystal: with arms 300 long from (258, 214), its tips reach
// past the canvas edges.
const QPointF CrystalCentre(258, 214);
constexpr qreal ArmLength = 300;
// The greeting box ends at x 634 and y 474, six units inside the canvas; flakes and sparkles are
// kept off it.
const QRectF GreetingArea(372, 352, 262, 122);

using Random = std::mt19937;

// Maps one 32-bit draw to [low, high): dividing by 2^32 gives a fraction below 1, so a draw of
// 2^31 gives the midpoint. Each call consumes exactly one draw of the shared generator.
qreal uniform(Random &random, qreal low, qreal high) {
    return low + (high - low) * (random() / 4294967296.0);
}

// Angles are in degrees clockwise from straight up, since the y axis points down: polar(10, 0) is
// (0, -10) and polar(10, 90) is (10, 0).
QPointF polar(qreal length, qreal degrees) {
    const qreal radians = degrees * std::numbers::pi / 180;
    return {length * std::sin(radians), -length * std::cos(radians)};
}

// A diagonal gradient from deep blue at the top left to near white at the bottom right, with two
// translucent tints laid over it.
void drawGround(QPainter &painter) {
    QLinearGradient ground(0, 0, Width, Height);
    ground.setColorAt(0.0, QColor(10, 34, 86));
    ground.setColorAt(0.35, QColor(32, 84, 150));
    ground.setColorAt(0.7, QColor(118, 170, 214));
    ground.setColorAt(1.0, QColor(214, 232, 246));
    painter.fillRect(QRect(0, 0, Width, Height), ground);
    // Violet and turquoise light from the sides, so that the corners differ from each other.
    QRadialGradient violet(QPointF(600, 40), 260);
    violet.setColorAt(0, QColor(150, 110, 210, 150));
    // Both tints fade to alpha 0 at their rim, and the area past the radius takes that last stop,
    // so filling the whole canvas only colours the disc.
    violet.setColorAt(1, QColor(150, 110, 210, 0));
    painter.fillRect(QRect(0, 0, Width, Height), violet);
    QRadialGradient turquoise(QPointF(20, 470), 240);
    turquoise.setColorAt(0, QColor(40, 190, 200, 140));
    turquoise.setColorAt(1, QColor(40, 190, 200, 0));
    painter.fillRect(QRect(0, 0, Width, Height), turquoise);
}

// Out-of-focus lights behind the crystal.
void drawBokeh(QPainter &painter, Random &random) {
    const std::array<QColor, 5> tints = {QColor(255, 255, 255), QColor(170, 220, 255),
                                         QColor(200, 180, 255), QColor(150, 240, 235),
                                         QColor(255, 230, 190)};
    painter.setPen(Qt::NoPen);
    // Seventy discs, placed up to 20 units past the edges so some are cut by the border. Each pass
    // takes several draws, so changing the count or the order of draws here moves every glint,
    // flake and sparkle drawn later.
    for (int i = 0; i < 70; ++i) {
        const QPointF at(uniform(random, -20, Width + 20), uniform(random, -20, Height + 20));
        const qreal radius = uniform(random, 6, 34);
        QColor tint = tints[random() % tints.size()];
        const int alpha = int(uniform(random, 28, 80));
        // Half alpha in the middle, full at 0.85 and zero at the rim give a brighter ring around a
        // fainter core.
        QRadialGradient disc(at, radius);
        tint.setAlpha(alpha / 2);
        disc.setColorAt(0, tint);
        tint.setAlpha(alpha);
        disc.setColorAt(0.85, tint);
        tint.setAlpha(0);
        disc.setColorAt(1, tint);
        painter.setBrush(disc);
        painter.drawEllipse(at, radius, radius);
    }
}

// Smaller crystals further back, out of focus, so that the open sky has shapes of its own.
void drawDistantCrystals(QPainter &painter) {
    struct Distant {
        QPointF centre;
        qreal radius;
        int branchPairs;
    };
    const std::array<Distant, 7> crystals = {{{QPointF(586, 66), 96, 2},
                                              {QPointF(604, 262), 50, 2},
                                              {QPointF(44, 446), 78, 2},
                                              {QPointF(458, 24), 30, 1},
                                              {QPointF(506, 330), 26, 1},
                                              {QPointF(352, 452), 24, 1},
                                              {QPointF(522, 204), 22, 1}}};
    // Each crystal is drawn twice with the same shape: first three times as wide in a faint
    // colour, then at the base width in a brighter one. Radius 96, for example, gives width 6 and
    // a first pass of 18.
    for (const Distant &crystal : crystals) {
        const qreal width = crystal.radius / 16;
        drawSnowCrystal(painter, crystal.centre, crystal.radius, QColor(210, 235, 255, 60),
                        width * 3, crystal.branchPairs);
        drawSnowCrystal(painter, crystal.centre, crystal.radius, QColor(235, 248, 255, 170), width,
                        crystal.branchPairs);
    }
}

// The pale sky right of the crystal would turn into look-alike pieces in grey: deep blue lights
// and a shadowed crystal give each of its pieces shapes and contrast of its own.
void drawPaleSkyDetails(QPainter &painter) {
    struct Light {
        QPointF at;
        qreal radius;
        QColor tint;
    };
    const std::array<Light, 4> lights = {{{QPointF(604, 190), 24, QColor(40, 70, 150, 150)},
                                          {QPointF(566, 226), 11, QColor(70, 40, 140, 170)},
                                          {QPointF(492, 300), 16, QColor(30, 90, 160, 140)},
                                          {QPointF(548, 312), 9, QColor(50, 60, 150, 170)}}};
    painter.setPen(Qt::NoPen);
    for (const Light &light : lights) {
        QRadialGradient disc(light.at, light.radius);
        QColor tint = light.tint;
        // Solid out to 80 per cent of the radius, then fading to nothing at the rim.
        disc.setColorAt(0, tint);
        disc.setColorAt(0.8, tint);
        tint.setAlpha(0);
        disc.setColorAt(1, tint);
        painter.setBrush(disc);
        painter.drawEllipse(light.at, light.radius, light.radius);
    }
    const QPointF shadowed(528, 268);
    // A dark wide pass under a thin pale one gives this crystal a shadowed outline.
    drawSnowCrystal(painter, shadowed, 30, QColor(20, 50, 120, 150), 4, 2);
    drawSnowCrystal(painter, shadowed, 30, QColor(250, 252, 255, 230), 1.4, 2);
}

// One tapering blade from a root along a direction: the building block of arms and branches.
QPainterPath blade(QPointF root, qreal degrees, qreal length, qreal rootWidth, qreal tipWidth) {
    // Builds a five-point outline: the root edge rootWidth across, the tip edge tipWidth across,
    // and a point 0.9 tipWidth beyond the tip. For the main arm, blade((0,0), 0, 300, 26, 6) runs
    // from (±13, 0) to (±3, -300), with its point at (0, -305.4).
    const QPointF side = polar(1, degrees + 90);
    const QPointF tip = root + polar(length, degrees);
    QPainterPath path;
    path.moveTo(root + side * rootWidth / 2);
    path.lineTo(tip + side * tipWidth / 2);
    path.lineTo(tip + polar(tipWidth * 0.9, degrees));
    path.lineTo(tip - side * tipWidth / 2);
    path.lineTo(root - side * rootWidth / 2);
    path.closeSubpath();
    return path;
}

struct Branch {
    qreal at;     // along the arm, as part of its length
    qreal length; // as part of the arm's length
    int twigs;    // small side branches on each side of the branch
};

// Seven branch pairs, longest near the middle of the arm. The one at 0.45 has its root 135 units
// out and is 99 long. In armPath it is 14 - 8 × 0.45 = 10.4 wide at the root.
constexpr std::array<Branch, 7> Branches = {{{0.20, 0.16, 0},
                                             {0.31, 0.27, 2},
                                             {0.45, 0.33, 3},
                                             {0.58, 0.26, 2},
                                             {0.69, 0.19, 2},
                                             {0.79, 0.12, 1},
                                             {0.88, 0.07, 0}}};

// The centre line of every blade of one arm pointing up, for the ridges drawn on the ice.
struct Ridge {
    QPointF from;
    QPointF to;
};

// Places twig pairs at 0.25 + 0.6 t/(twigs+1) of the branch length, 60 degrees either side, each
// shorter as t grows. Three twigs on a 99-long branch sit at 0.4, 0.55 and 0.7 of it and are about
// 20.8, 13.9 and 6.9 long.
void addTwigs(QPainterPath &arm, std::vector<Ridge> &ridges, QPointF root, qreal degrees,
              qreal length, int twigs) {
    for (int t = 1; t <= twigs; ++t) {
        const QPointF at = root + polar(length * (0.25 + 0.6 * t / (twigs + 1)), degrees);
        const qreal twig = length * 0.28 * (1.0 - 0.25 * t);
        for (const qreal turn : {-60.0, 60.0}) {
            arm.addPath(blade(at, degrees + turn, twig, 4, 1.5));
            ridges.push_back({at, at + polar(twig, degrees + turn)});
        }
    }
}

// One arm pointing up from the centre, with its side branches and their twigs.
QPainterPath armPath(std::vector<Ridge> &ridges) {
    // Only the upright arm is built; crystalPath rotates copies for the other five. Every blade
    // also records its centre line in ridges.
    QPainterPath arm = blade(QPointF(0, 0), 0, ArmLength, 26, 6);
    ridges.push_back({QPointF(0, 0), polar(ArmLength, 0)});
    for (const Branch &branch : Branches) {
        const QPointF root = polar(ArmLength * branch.at, 0);
        const qreal length = ArmLength * branch.length;
        const qreal width = 14 - 8 * branch.at;
        // Branches leave 60 degrees to either side, matching the 60-degree spacing of the six
        // arms.
        for (const qreal turn : {-60.0, 60.0}) {
            arm.addPath(blade(root, turn, length, width, 3));
            ridges.push_back({root, root + polar(length, turn)});
            addTwigs(arm, ridges, root, turn, length, branch.twigs);
        }
    }
    return arm;
}

QPainterPath hexagon(qreal radius) {
    QPainterPath path;
    // Corner 0 lies straight up, so the hexagon has a point at the top, in line with the first
    // arm.
    for (int corner = 0; corner < 6; ++corner) {
        const QPointF point = polar(radius, 60.0 * corner);
        if (corner == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

// The ridges collected here belong to the upright arm only; drawRidges repeats them by rotating
// the painter. Winding fill with simplified() merges the overlapping blades and plate into one
// outline. The ice is then stroked only on its outer edge, and contains() tests the whole union;
// Qt's default odd-even rule would turn the overlaps into holes.
QPainterPath crystalPath(std::vector<Ridge> &armRidges) {
    const QPainterPath arm = armPath(armRidges);
    QPainterPath crystal = hexagon(48);
    for (int k = 0; k < 6; ++k)
        crystal.addPath(QTransform().rotate(60.0 * k).map(arm));
    crystal.setFillRule(Qt::WindingFill);
    return crystal.simplified();
}

void drawCrystalGlow(QPainter &painter, const QPainterPath &crystal) {
    // Three strokes at the same low alpha, widest first: near the outline all three add up,
    // farther out only the widest, so the glow fades outward.
    for (const qreal width : {22.0, 12.0, 5.0}) {
        painter.setPen(
            QPen(QColor(220, 240, 255, 34), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(crystal);
    }
}

void drawIce(QPainter &painter, const QPainterPath &crystal) {
    // Centred on the crystal's own origin, since the painter is already translated. It is pale in
    // the middle, deepest at 80 per cent of the arm length and lighter again at the tips.
    QRadialGradient ice(QPointF(0, 0), ArmLength);
    ice.setColorAt(0.0, QColor(246, 252, 255));
    ice.setColorAt(0.18, QColor(196, 232, 250));
    ice.setColorAt(0.5, QColor(140, 205, 240));
    ice.setColorAt(0.8, QColor(104, 178, 230));
    ice.setColorAt(1.0, QColor(170, 220, 248));
    painter.setPen(QPen(QColor(22, 70, 140, 210), 1.3));
    painter.setBrush(ice);
    painter.drawPath(crystal);
}

// A bright ridge along each blade with a shaded facet beside it, as light falls on the ice.
void drawRidges(QPainter &painter, const std::vector<Ridge> &ridges) {
    // Ridge coordinates are those of the upright arm, so the same list is drawn six times under
    // rotations of 60 degrees.
    for (int k = 0; k < 6; ++k) {
        painter.save();
        painter.rotate(60.0 * k);
        for (const Ridge &ridge : ridges) {
            const QPointF along = ridge.to - ridge.from;
            const qreal length = std::hypot(along.x(), along.y());
            // The unit perpendicular times 1.6. For a ridge from (0,0) to (0,-300) the shift is
            // (1.6, 0): the dark line lies at x = 1.6 and the white one at x = -0.64.
            const QPointF shift = QPointF(-along.y(), along.x()) / length * 1.6;
            painter.setPen(QPen(QColor(60, 130, 200, 150), 1.4, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(ridge.from + shift, ridge.to + shift);
            painter.setPen(QPen(QColor(255, 255, 255, 220), 1.2, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(ridge.from - shift * 0.4, ridge.to - shift * 0.4);
        }
        painter.restore();
    }
}

// The hexagonal plate in the middle: nested rims and spokes.
void drawPlate(QPainter &painter) {
    painter.setBrush(Qt::NoBrush);
    // Each rim is a blue hexagon with a thinner white one 2.5 units inside it.
    for (const qreal radius : {44.0, 30.0, 17.0}) {
        painter.setPen(QPen(QColor(70, 140, 210, 170), 1.6));
        painter.drawPath(hexagon(radius));
        painter.setPen(QPen(QColor(255, 255, 255, 200), 1.0));
        painter.drawPath(hexagon(radius - 2.5));
    }
    for (int k = 0; k < 6; ++k) {
        painter.setPen(QPen(QColor(255, 255, 255, 160), 1.0));
        // Spokes point 30 degrees past each corner, toward the middle of a flat side. They run
        // from the inner rim to 44 × 0.87 ≈ 38.3, about the outer rim's centre-to-side distance
        // (44 × cos 30° ≈ 38.1).
        painter.drawLine(polar(17, 60.0 * k + 30), polar(44 * 0.87, 60.0 * k + 30));
    }
    QRadialGradient heart(QPointF(0, 0), 12);
    heart.setColorAt(0, QColor(255, 255, 255));
    heart.setColorAt(1, QColor(200, 236, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(heart);
    painter.drawEllipse(QPointF(0, 0), 12, 12);
}

// Glints where light catches the ice.
void drawGlints(QPainter &painter, const QPainterPath &crystal, Random &random) {
    painter.setPen(Qt::NoPen);
    // Samples points in the square around the crystal and keeps only those inside its outline,
    // until 90 are placed; every rejected try still uses two draws. The points are in crystal
    // coordinates, so the translation and 8-degree rotation carry them along.
    for (int placed = 0; placed < 90;) {
        const QPointF at(uniform(random, -ArmLength, ArmLength),
                         uniform(random, -ArmLength, ArmLength));
        if (!crystal.contains(at))
            continue;
        ++placed;
        const qreal radius = uniform(random, 1.0, 3.2);
        QRadialGradient glint(at, radius * 2);
        glint.setColorAt(0, QColor(255, 255, 255, 240));
        glint.setColorAt(1, QColor(255, 255, 255, 0));
        painter.setBrush(glint);
        painter.drawEllipse(at, radius * 2, radius * 2);
    }
}

// The crystal is drawn back to front: glow under the ice, then ridges and plate, glints last. save
// and restore keep its translation and rotation from reaching the flakes.
void drawCrystal(QPainter &painter, Random &random) {
    std::vector<Ridge> ridges;
    const QPainterPath crystal = crystalPath(ridges);
    painter.save();
    painter.translate(CrystalCentre);
    painter.rotate(8);
    drawCrystalGlow(painter, crystal);
    drawIce(painter, crystal);
    drawRidges(painter, ridges);
    drawPlate(painter);
    drawGlints(painter, crystal, random);
    painter.restore();
}

// Small flakes drifting in front, kept off the greeting.
void drawFlakes(QPainter &painter, Random &random) {
    // Keeps drawing until 34 flakes are placed, rejecting any point within 14 units of the
    // greeting box. Flakes above radius 9 get thicker lines and two branch pairs.
    for (int placed = 0; placed < 34;) {
        const QPointF at(uniform(random, 8, Width - 8), uniform(random, 8, Height - 8));
        if (GreetingArea.adjusted(-14, -14, 14, 14).contains(at))
            continue;
        ++placed;
        const qreal radius = uniform(random, 5, 13);
        drawSnowCrystal(painter, at, radius, QColor(240, 250, 255, int(uniform(random, 150, 235))),
                        radius > 9 ? 1.6 : 1.1, radius > 9 ? 2 : 1);
    }
}

void drawSparkles(QPainter &painter, Random &random) {
    painter.setPen(Qt::NoPen);
    // Unlike the flakes, a point in the greeting box is skipped, not redrawn. The box is about a
    // tenth of the canvas, so somewhat fewer than 420 sparkles appear.
    for (int i = 0; i < 420; ++i) {
        const QPointF at(uniform(random, 0, Width), uniform(random, 0, Height));
        if (GreetingArea.contains(at))
            continue;
        const qreal radius = uniform(random, 0.5, 1.6);
        painter.setBrush(QColor(255, 255, 255, int(uniform(random, 90, 230))));
        painter.drawEllipse(at, radius, radius);
    }
}

// Black serif lines on a soft frosty veil, set right-aligned at the lower right.
void drawGreeting(QPainter &painter) {
    // A round fade squeezed to the greeting's flat shape, so the veil has no edge.
    const qreal radius = GreetingArea.width() * 0.66;
    // The veil is drawn as a circle in coordinates squashed to 55 per cent height. It becomes an
    // ellipse reaching about 173 units sideways and 95 up and down from the box centre, wider than
    // the box.
    QRadialGradient veil(QPointF(0, 0), radius);
    veil.setColorAt(0, QColor(236, 246, 255, 210));
    veil.setColorAt(0.6, QColor(236, 246, 255, 150));
    veil.setColorAt(1, QColor(236, 246, 255, 0));
    painter.save();
    painter.translate(GreetingArea.center());
    painter.scale(1, 0.55);
    painter.setPen(Qt::NoPen);
    painter.setBrush(veil);
    painter.drawEllipse(QPointF(0, 0), radius, radius);
    painter.restore();

    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(31);
    font.setItalic(true);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const std::array<QString, 3> lines = {QStringLiteral("Frohe Weihnachten"),
                                          QStringLiteral("und ein glückliches"),
                                          QStringLiteral("Neues Jahr")};
    // The box is split into three bands of about 40.7 units; each line is right-aligned and
    // vertically centred in its band.
    const qreal lineHeight = GreetingArea.height() / lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const QRectF line(GreetingArea.left(), GreetingArea.top() + lineHeight * i,
                          GreetingArea.width(), lineHeight);
        painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, lines[i]);
    }
}

// Paints the whole picture in 640 × 480 units on the canvas scaledCanvas makes for the scale,
// layering from the ground to the greeting.
QImage drawGreetingCrystal(int scale) {
    QImage image = scaledCanvas(QSize(Width, Height), scale, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The fixed seed gives the same picture on every run, as long as the calls below take their
    // draws in the same order.
    Random random(2412);
    drawGround(painter);
    drawBokeh(painter, random);
    drawDistantCrystals(painter);
    drawPaleSkyDetails(painter);
    drawCrystal(painter, random);
    drawFlakes(painter, random);
    drawSparkles(painter, random);
    drawGreeting(painter);
    return image;
}

} // namespace

// Registers the drawing under the name weih.jpg.
static ArtRegistration registration("weih.jpg", drawGreetingCrystal);
