/*
 * Models the cipher disk as one turn angle in radians per ring, changed by pointer events and key
 * turns. Geometry derives every radius from the paint size. paint fills the ring discs, then draws
 * each sector's spokes and letters at the current angles. A press picks a ring by the colour under
 * the pointer, each drag adds the pointer's turn, and release snaps to whole sectors, which the
 * readouts and innerLetterUnder then count.
 */
#include "riddles/AlbertiDisk.h"

#include "common/UTools.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

// In the default rounding mode std::nearbyint sends an exact half to the even integer: 2.5 gives
// 2, 3.5 gives 4.
int roundHalfEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

double degrees(double radians) {
    return radians * 180 / pi;
}

// A sector number brought into 0..N-1: whole turns of a ring change nothing.
int wholeTurnsAway(int sector) {
    // C++ % keeps the left side's sign, so N is added before the second %: -3 gives (-3 + 26) % 26
    // = 23, 27 gives 1.
    return (sector % AlbertiDisk::N + AlbertiDisk::N) % AlbertiDisk::N;
}

// Letters are turned so that their tops point away from the centre.
void setLetterFont(platform::Canvas &canvas, int points, double theta) {
    canvas.setFontSize(points);
    SetFontAngle(canvas, static_cast<float>(360 - degrees(theta)));
}

} // namespace

// Example for 600 x 460, all integer division: cx 300, cy 230, R1 = 400 / 2 = 200, R2 = 400 / 3 +
// 5 = 138, R3 = 276 - 200 = 76, D = 62 / 2 + 12 = 43.
AlbertiDisk::Geometry::Geometry(int width, int height)
    : W(width), H(height), cx(width / 2), cy(height / 2), R1((height - 60) / 2),
      R2((height - 60) / 3 + 5), R3(2 * R2 - R1), D((R1 - R2) / 2 + 12) {}

QPoint AlbertiDisk::Geometry::pointAt(double theta, double radius) const {
    return QPoint(roundHalfEven(cx + std::sin(theta) * radius),
                  roundHalfEven(cy - std::cos(theta) * radius));
}

// Its zero lies a quarter turn from pointAt's zero; drag only uses differences of two mouse
// angles, so the offset cancels.
double AlbertiDisk::Geometry::mouseAngle(int x, int y) const {
    return std::atan2(y - H / 2.0, x - W / 2.0);
}

void AlbertiDisk::reset() {
    OuterAngle = 0;
    InnerAngle = 0;
    DragRing = NoRing;
}

double AlbertiDisk::outerLetterAngle(int k) const {
    return OuterAngle + 2 * pi * k / N + pi / (2 * N);
}

double AlbertiDisk::innerLetterAngle(int k) const {
    return InnerAngle + 2 * pi * k / N + pi / (4 * N);
}

void AlbertiDisk::paint(platform::Canvas &canvas) const {
    canvas.fill(Qt::white);
    paintRings(canvas);
    canvas.setBrushStyle(platform::BrushStyle::Clear);
    for (int k = 0; k < N; ++k) {
        paintSpokes(canvas, k);
        paintLetters(canvas, k);
    }
}

void AlbertiDisk::paintRings(platform::Canvas &canvas) const {
    // Discs go largest first, each over the middle of the last, leaving the outer ring R2..R1 in
    // OuterFill, the inner ring R3..R2 in InnerFill, white inside R3 and a hub of radius 20; press
    // relies on exactly these fills.
    const auto disc = [&](int radius, const QColor &fill) {
        canvas.setBrushColor(fill);
        canvas.ellipse(Geo.cx - radius, Geo.cy - radius, Geo.cx + radius + 1, Geo.cy + radius + 1);
    };
    canvas.setBrushStyle(platform::BrushStyle::Solid);
    canvas.setPenColor(RingOutline);
    disc(Geo.R1, OuterFill);
    disc(Geo.R2, InnerFill);
    disc(Geo.R3, Qt::white);
    canvas.setPenColor(SpokeColour);
    disc(20, HubFill);
}

void AlbertiDisk::paintSpokes(platform::Canvas &canvas, int k) const {
    const double phi = 2 * pi * k / N;
    const auto spoke = [&](double theta, int from, int to) {
        const QPoint a = Geo.pointAt(theta, from);
        const QPoint b = Geo.pointAt(theta, to);
        Line(canvas, a.x(), a.y(), b.x(), b.y());
    };
    spoke(OuterAngle + phi, Geo.R2, Geo.R1);
    spoke(InnerAngle + phi, Geo.R2, Geo.R3);
}

void AlbertiDisk::paintLetters(platform::Canvas &canvas, int k) const {
    const double outer = outerLetterAngle(k);
    setLetterFont(canvas, 17, outer);
    const QPoint outerAt = Geo.pointAt(outer, Geo.R2 + Geo.D);
    letters_.textOut(canvas, outerAt.x(), outerAt.y(), OuterLetters.mid(k, 1));

    const double inner = innerLetterAngle(k);
    setLetterFont(canvas, 14, inner);
    const QPoint innerAt = Geo.pointAt(inner, Geo.R2 - Geo.D / 5.0);
    letters_.textOut(canvas, innerAt.x(), innerAt.y(), InnerLetters.mid(k, 1));
}

AlbertiDisk::Ring AlbertiDisk::ringOfColour(const QColor &colour) {
    // Colours are compared exactly, so letters, spokes, outlines, the hub and white all give
    // NoRing and a press there grips nothing.
    if (colour == OuterFill)
        return OuterRing;
    if (colour == InnerFill)
        return InnerRing;
    return NoRing;
}

void AlbertiDisk::press(const QColor &under, int x, int y) {
    const Ring ring = ringOfColour(under);
    if (ring == NoRing)
        return;
    DragRing = ring;
    (ring == OuterRing ? OuterGrip : InnerGrip) = static_cast<float>(Geo.mouseAngle(x, y));
}

bool AlbertiDisk::drag(int x, int y) {
    if (DragRing == NoRing)
        return false;
    float &angle = DragRing == OuterRing ? OuterAngle : InnerAngle;
    float &grip = DragRing == OuterRing ? OuterGrip : InnerGrip;
    const float a = static_cast<float>(Geo.mouseAngle(x, y));
    // Adding each step's turn moves the ring by the pointer's whole turn since the press: pressed
    // at 0.5 rad and moved to 0.7 rad, the ring has turned 0.2 rad.
    angle += a - grip;
    grip = a;
    return true;
}

bool AlbertiDisk::release(int x, int y) {
    if (!drag(x, y))
        return false;
    float &angle = DragRing == OuterRing ? OuterAngle : InnerAngle;
    float &grip = DragRing == OuterRing ? OuterGrip : InnerGrip;
    angle = snapToSector(angle);
    grip = snapToSector(grip);
    DragRing = NoRing;
    return true;
}

// The ring keeps within half a turn either way, as the mouse leaves it: whole turns of keys
// would otherwise pile up in the angle.
void AlbertiDisk::turnOuter(int sectors) {
    // Example: at sector 12, turnOuter(2) gives 14, above N / 2 = 13, so the angle becomes sector
    // -12; the angle stays within sectors -12..13.
    int sector = wholeTurnsAway(nearestSector(degrees(OuterAngle)) + sectors);
    if (sector > N / 2)
        sector -= N;
    OuterAngle = sectorAngle(sector);
}

int AlbertiDisk::outerSector() const {
    return wholeTurnsAway(nearestSector(degrees(OuterAngle)));
}

int AlbertiDisk::innerSector() const {
    return wholeTurnsAway(nearestSector(degrees(InnerAngle)));
}

// Outer letter k stands in sector k + outer turn, inner letter j in sector j + inner turn.
QChar AlbertiDisk::innerLetterUnder(int k) const {
    // Inner letter j faces outer letter k when j + inner turn equals k + outer turn: outer turn 3,
    // inner turn 1 and k = 0 give j = 2, 'c'.
    return InnerLetters[wholeTurnsAway(k + outerSector() - innerSector())];
}

int AlbertiDisk::nearestSector(double angleDegrees) {
    return roundHalfEven(angleDegrees / SectorDegrees);
}

float AlbertiDisk::snapToSector(float radians) {
    return sectorAngle(nearestSector(degrees(radians)));
}

float AlbertiDisk::sectorAngle(int sector) {
    return static_cast<float>(sector * SectorDegrees * pi / 180);
}
