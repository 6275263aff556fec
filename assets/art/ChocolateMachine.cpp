// The machine picture of the "Schokolade" riddle, drawn from the wiring in ChocolateCircuit.h:
// funnels A..E along the top, double-line pipes through the kobolds, the outlet at the bottom.
#include "ArtRegistry.h"
#include "ChocolateCircuit.h"
#include "FewColours.h"
#include "ScaledCanvas.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <array>

namespace {

using chocolate::Kobold;
using chocolate::KoboldAt;
using chocolate::Pipe;
using chocolate::Source;

// Vertical layout in picture pixels, top to bottom: funnel openings at 34, spouts end at 80 where
// funnel pipes start, the machine body spans 88 to 470, and the outlet cone ends at 488.
constexpr int FunnelTop = 34;
constexpr int SpoutBottom = 80;
constexpr int BodyTop = 88;
constexpr int BodyBottom = 470;
constexpr int OutletBottom = 488;
// Pipes leaving a kobold start at its centre plus this radius, the bottom edge of its body circle.
constexpr double KoboldRadius = 22;
constexpr double HandOffset = 24; // left and right of a two-handed kobold's centre
constexpr double HandRise = 30;   // above the centre, arms raised to catch
constexpr double BendAbove = 14;  // pipes turn this far above the hand they run into
// The bore is painted over the wall, so 3 pixels of wall show on each side of every pipe.
constexpr int PipeWidth = 12;
constexpr int PipeBore = 6;

const QColor Background(255, 255, 255);
const QColor Ink(52, 46, 60);
const QColor BodyFill(234, 238, 245);
const QColor BodyEdge(98, 108, 128);
const QColor Steel(196, 202, 212);
const QColor PipeWall(112, 78, 52);
const QColor PipeBoreColour(244, 234, 214);
const QColor Chocolate(104, 58, 30);

// Fill and edge are shared by a kobold's body, ears, arms and hands.
struct KoboldLook {
    QColor fill;
    QColor edge;
};

KoboldLook lookOf(Kobold colour) {
    switch (colour) {
    case Kobold::Blue:
        return {QColor(66, 120, 226), QColor(26, 54, 128)};
    case Kobold::Red:
        return {QColor(222, 54, 48), QColor(122, 20, 18)};
    case Kobold::Yellow:
        return {QColor(250, 204, 46), QColor(150, 110, 10)};
    }
    // Reached only for a value outside the three enumerators, which all return above.
    return {};
}

// Where a pipe leaves its source: the funnel's spout or the bottom of the kobold.
QPointF pipeStart(const Pipe &pipe) {
    if (pipe.source == Source::Funnel)
        return {double(chocolate::FunnelX[pipe.index]), double(SpoutBottom)};
    // A pipe from a kobold starts under it: kobold 2 at (88, 208) gives (88, 230).
    const KoboldAt &source = chocolate::Kobolds[pipe.index];
    return {double(source.x), source.y + KoboldRadius};
}

// Where a pipe ends: in the left or right hand, or between a blue kobold's two hands.
QPointF pipeEnd(const KoboldAt &target, int hand) {
    // A blue kobold has one pipe, so the hand argument is ignored: kobold 0 at (129, 124) takes
    // its pipe at (129, 94).
    if (target.colour == Kobold::Blue)
        return {double(target.x), target.y - HandRise};
    // Hand 0 is the left one, any other value the right: kobold 2 at (88, 208) catches at (64,
    // 178) and (112, 178).
    const double side = hand == 0 ? -HandOffset : HandOffset;
    return {target.x + side, target.y - HandRise};
}

// Down from the source, across above the hand, down into it.
QPainterPath pipeRoute(const QPointF &start, const QPointF &end) {
    QPainterPath route(start);
    // Pipes already in line drop straight; funnel B at x 129 into blue kobold 0 at x 129 is one
    // segment. Otherwise, funnel A's pipe from (48, 80) to kobold 2's left hand (64, 178) runs
    // down to (48, 164), across to (64, 164), then down.
    if (start.x() != end.x()) {
        const double bend = end.y() - BendAbove;
        route.lineTo(start.x(), bend);
        route.lineTo(end.x(), bend);
    }
    route.lineTo(end);
    return route;
}

QList<QPainterPath> allPipes() {
    QList<QPainterPath> pipes;
    for (const KoboldAt &gate : chocolate::Kobolds) {
        pipes << pipeRoute(pipeStart(gate.left), pipeEnd(gate, 0));
        // Only red and yellow kobolds have a right pipe; blue ones leave it None.
        if (gate.right.source != Source::None)
            pipes << pipeRoute(pipeStart(gate.right), pipeEnd(gate, 1));
    }
    const QPointF outletStart = pipeStart(chocolate::Outlet);
    // The last pipe runs from kobold 7's bottom (211, 464) down to 474, where drawOutlet's cone
    // begins.
    pipes << pipeRoute(outletStart, QPointF(outletStart.x(), BodyBottom + 4));
    return pipes;
}

// Walls first, then the bores of all pipes, so joins stay open inside.
void drawPipes(QPainter &painter) {
    const QList<QPainterPath> pipes = allPipes();
    painter.setBrush(Qt::NoBrush);
    for (const auto &[colour, width] :
         {std::pair{PipeWall, PipeWidth}, std::pair{PipeBoreColour, PipeBore}}) {
        // Flat caps stop each pipe exactly at its start and end points, and miter joins keep the
        // bends square.
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        for (const QPainterPath &pipe : pipes)
            painter.drawPath(pipe);
    }
}

void drawBody(QPainter &painter) {
    // The body is 398 wide, leaving equal 12.5 pixel margins on both sides of the 423 wide
    // picture.
    const QRectF body(12.5, BodyTop + 0.5, chocolate::PictureWidth - 25, BodyBottom - BodyTop);
    painter.setPen(QPen(BodyEdge, 3));
    painter.setBrush(BodyFill);
    painter.drawRoundedRect(body, 16, 16);
    painter.setPen(QPen(BodyEdge, 1));
    painter.setBrush(Steel);
    // Four steel rivets, each 12 pixels in from a corner of the body.
    for (const QPointF corner :
         {body.topLeft() + QPointF(12, 12), body.topRight() + QPointF(-12, 12),
          body.bottomLeft() + QPointF(12, -12), body.bottomRight() + QPointF(-12, -12)})
        painter.drawEllipse(corner, 4, 4);
}

void drawFunnel(QPainter &painter, int index) {
    const double x = chocolate::FunnelX[index];
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(22);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Ink);
    // The letter A..E sits in a 28 pixel high box above the funnel opening.
    painter.drawText(QRectF(x - 20, 2, 40, 28), Qt::AlignCenter, QString(QChar('A' + index)));

    painter.setPen(QPen(BodyEdge, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Steel);
    // The cone narrows from 64 to 16 pixels over 30 pixels; the spout below it, 16 wide, fills the
    // remaining 16 pixels down to SpoutBottom.
    const QPolygonF cone({QPointF(x - 32, FunnelTop), QPointF(x + 32, FunnelTop),
                          QPointF(x + 8, FunnelTop + 30), QPointF(x - 8, FunnelTop + 30)});
    painter.drawPolygon(cone);
    painter.drawRect(QRectF(x - 8, FunnelTop + 30, 16, SpoutBottom - FunnelTop - 30));
    painter.setBrush(Ink);
    painter.drawEllipse(QRectF(x - 30, FunnelTop - 3, 60, 6)); // the opening
}

void drawFace(QPainter &painter, const QPointF &centre) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    for (const double side : {-7.5, 7.5})
        painter.drawEllipse(centre + QPointF(side, -3), 5, 5.5);
    painter.setBrush(Ink);
    // The pupils sit one pixel right of the eye whites at -7.5 and 7.5, so every kobold looks the
    // same way.
    for (const double side : {-6.5, 8.5})
        painter.drawEllipse(centre + QPointF(side, -2), 2.3, 2.6);
    painter.setPen(QPen(Ink, 2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree; 200 to 340 degrees is the lower part of the
    // ellipse, a smile.
    painter.drawArc(QRectF(centre.x() - 8, centre.y() - 1, 16, 12), 200 * 16, 140 * 16);
}

void drawEars(QPainter &painter, const QPointF &centre, const KoboldLook &look) {
    painter.setPen(QPen(look.edge, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(look.fill);
    for (const double side : {-1.0, 1.0}) {
        const QPolygonF ear({centre + QPointF(side * 17, -10), centre + QPointF(side * 33, -4),
                             centre + QPointF(side * 18, 6)});
        painter.drawPolygon(ear);
    }
}

// The hands lie 3 pixels below the pipe ends, so each pipe runs into a hand circle; a blue
// kobold's two hands flank its single pipe 9 pixels to either side.
std::array<QPointF, 2> handsOf(const KoboldAt &gate) {
    if (gate.colour == Kobold::Blue)
        return {pipeEnd(gate, 0) + QPointF(-9, 3), pipeEnd(gate, 0) + QPointF(9, 3)};
    return {pipeEnd(gate, 0) + QPointF(0, 3), pipeEnd(gate, 1) + QPointF(0, 3)};
}

void drawArms(QPainter &painter, const KoboldAt &gate, const KoboldLook &look) {
    const std::array<QPointF, 2> hands = handsOf(gate);
    const QPointF centre(gate.x, gate.y);
    // Each arm is drawn wide in the edge colour, then narrow in the fill colour, which leaves an
    // outline.
    for (const QPen &pen : {QPen(look.edge, 7, Qt::SolidLine, Qt::RoundCap),
                            QPen(look.fill, 3, Qt::SolidLine, Qt::RoundCap)}) {
        painter.setPen(pen);
        painter.drawLine(centre + QPointF(-12, -12), hands[0]);
        painter.drawLine(centre + QPointF(12, -12), hands[1]);
    }
}

void drawHands(QPainter &painter, const KoboldAt &gate, const KoboldLook &look) {
    painter.setPen(QPen(look.edge, 2));
    painter.setBrush(look.fill);
    for (const QPointF &hand : handsOf(gate))
        painter.drawEllipse(hand, 5.5, 5.5);
}

void drawKobold(QPainter &painter, const KoboldAt &gate) {
    const KoboldLook look = lookOf(gate.colour);
    const QPointF centre(gate.x, gate.y);
    // Arms and ears go first so the body circle covers their roots; hands come last so they lie
    // over the arms and over the pipe ends drawn before.
    drawArms(painter, gate, look);
    drawEars(painter, centre, look);
    painter.setPen(QPen(look.edge, 2.5));
    painter.setBrush(look.fill);
    painter.drawEllipse(centre, KoboldRadius, KoboldRadius);
    drawFace(painter, centre);
    drawHands(painter, gate, look);
}

void drawOutlet(QPainter &painter) {
    // The outlet sits under kobold 7, at x 211.
    const double x = pipeStart(chocolate::Outlet).x();
    painter.setPen(QPen(BodyEdge, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Steel);
    painter.drawPolygon(QPolygonF({QPointF(x - 13, BodyBottom + 4), QPointF(x + 13, BodyBottom + 4),
                                   QPointF(x + 8, OutletBottom), QPointF(x - 8, OutletBottom)}));
    // A drop of chocolate on its way out.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Chocolate);
    QPainterPath drop(QPointF(x, OutletBottom + 2));
    drop.cubicTo(x + 2, OutletBottom + 7, x + 7, OutletBottom + 9, x + 7, OutletBottom + 13);
    // The lower half circle spans y 494 to 508, so the drop ends just inside the 509 pixel high
    // picture.
    drop.arcTo(QRectF(x - 7, OutletBottom + 6, 14, 14), 0, -180);
    drop.cubicTo(x - 7, OutletBottom + 9, x - 2, OutletBottom + 7, x, OutletBottom + 2);
    painter.drawPath(drop);
}

QImage drawMachine(int scale) {
    QImage picture = scaledCanvas(QSize(chocolate::PictureWidth, chocolate::PictureHeight), scale,
                                  QImage::Format_RGB32);
    picture.fill(Background);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Order matters: the body is the backdrop, pipes lie under funnels and kobolds, and the outlet
    // cone covers the end of the last pipe.
    drawBody(painter);
    drawPipes(painter);
    for (int index = 0; index < chocolate::FunnelCount; ++index)
        drawFunnel(painter, index);
    for (const KoboldAt &gate : chocolate::Kobolds)
        drawKobold(painter, gate);
    drawOutlet(painter);
    // The painter is ended so the picture is no longer being painted on when it is handed to
    // withFewColours.
    painter.end();
    return withFewColours(picture);
}

} // namespace

static ArtRegistration machineRegistration("schokolade_maschine.gif", drawMachine);
