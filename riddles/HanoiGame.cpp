/*
 * Keeps the four pegs as stacks of disc numbers and turns clicks into the two halves of a move.
 * HanoiGeometry places pegs, discs and rods from the paint size for both painting and the mouse.
 * click alternates between pickUp and putDown on the Selected flag, which also decides whether
 * paint frames the picked disc. reset fills peg A and sets the width step and the minimum move
 * count.
 */
#include "riddles/HanoiGame.h"

#include "platform/Canvas.h"

#include <algorithm>

namespace {

const QColor PlateColour(192, 192, 128);
const QColor RodColour(128, 192, 192);

// The disc counts at which the step of the four-peg minimum doubles: one more than a
// triangular number.
constexpr std::array StepDoublings = {4, 7, 11, 16, 22, 29, 37, 46, 56};

// Starts from 5 moves for three discs and adds the step for each further disc, doubling it at the
// listed counts: 4 discs 5 + 4 = 9, 5 discs 13, 6 discs 17; fewer than four discs still give 5.
double minimalMoves(int discCount) {
    double moves = 5; // three discs
    int step = 2;
    for (int k = 4; k <= discCount; ++k) {
        if (std::find(StepDoublings.begin(), StepDoublings.end(), k) != StepDoublings.end())
            step *= 2;
        moves += step;
    }
    return moves;
}

} // namespace

// discCount must be positive, as it divides. For 800 x 600 and 6 discs: Spacing 160, BaseLine 480,
// DiscHeight min(18, 73) = 18, RodTop 480 - 108 - 10 = 362.
HanoiGeometry::HanoiGeometry(int width, int height, int discCount)
    : Width(width), Height(height), Spacing(width / 5), BaseLine(height - 120),
      DiscHeight(std::min(18, (height - 160) / discCount)),
      RodTop(BaseLine - discCount * DiscHeight - 10) {}

int HanoiGeometry::pegAt(int x) const {
    // Lower pegs are tried first, so where ranges overlap (Spacing below 160) the lower peg wins;
    // with Spacing exactly 160, x = 240 lies in neither range.
    for (int peg = 1; peg <= HanoiGame::PegCount; ++peg)
        if (pegX(peg) - 80 < x && x < pegX(peg) + 80)
            return peg;
    return 0;
}

QRect HanoiGeometry::discRect(int peg, int level, int halfWidth) const {
    const int top = BaseLine - DiscHeight * level;
    return QRect(QPoint(pegX(peg) - halfWidth, top),
                 QPoint(pegX(peg) + halfWidth, top + DiscHeight - 2));
}

QRect HanoiGeometry::pegRect(int peg) const {
    // The letter under the plate ends about 47 px below the base line.
    return QRect(QPoint(pegX(peg) - 79, RodTop - 4), QPoint(pegX(peg) + 79, BaseLine + 48));
}

void HanoiGame::reset() {
    Pegs = {};
    DiscCount = 6;
    ColourFactor = 31;
    // 80 / 9 = 8, so halfWidth runs from 72 for disc 1 down to 32 for disc 6.
    WidthStep = 80 / (DiscCount + 3);
    Moves = 0;
    // A disc picked up before the reset would otherwise be put down uncounted afterwards.
    Selected = false;
    Pegs[1].Count = DiscCount;
    for (int j = 1; j <= DiscCount; ++j)
        Pegs[1].Slots[j] = j;
    MinMoves = minimalMoves(DiscCount);
}

void HanoiGame::click(int peg) {
    if (Selected)
        putDown(peg);
    else
        pickUp(peg);
}

void HanoiGame::pickUp(int peg) {
    // A gap keeps the previous source.
    if (peg != 0)
        Source = peg;
    // Every pick-up counts, even on an empty peg, where Selected stays false, and even a first
    // click on a gap that leaves Source 0.
    Moves += 1;
    Selected = Source != 0 && Pegs[Source].Count > 0;
}

void HanoiGame::putDown(int peg) {
    if (peg != 0)
        Target = peg;
    Selected = false;
    // A gap keeps the old target, so clicking a gap can also put the disc back on its own peg and
    // take the count back.
    if (Target == Source) {
        Moves -= 1;
        return;
    }
    const int disc = topDisc(Source);
    // Lower numbers are wider, so a disc may go only onto an empty peg (top 0) or onto a smaller
    // number; a refused move keeps its count.
    if (Target == 0 || topDisc(Target) >= disc)
        return;
    Peg &from = Pegs[Source];
    Peg &to = Pegs[Target];
    to.Count += 1;
    to.Slots[to.Count] = disc;
    from.Slots[from.Count] = 0;
    from.Count -= 1;
}

int HanoiGame::topDisc(int peg) const {
    if (peg < 1 || peg > PegCount || Pegs[peg].Count == 0)
        return 0;
    return Pegs[peg].Slots[Pegs[peg].Count];
}

bool HanoiGame::isSolved() const {
    // Six discs need at least 17 moves, so the limit of 18 leaves one spare pick-up.
    return Pegs[PegCount].Count == DiscCount && Moves <= MaxMoves;
}

QString HanoiGame::pegName(int peg) const {
    const QString name = QStringLiteral("Stab %1: ").arg(QChar(u'A' + peg - 1));
    const int count = Pegs[peg].Count;
    if (count == 0)
        return name + QStringLiteral("leer");
    const QString discs =
        count == 1 ? QStringLiteral("1 Scheibe") : QStringLiteral("%1 Scheiben").arg(count);
    const QString picked = Selected && Source == peg ? QStringLiteral(", aufgenommen") : QString();
    return name + QStringLiteral("%1, oben Scheibe %2%3").arg(discs).arg(topDisc(peg)).arg(picked);
}

QColor HanoiGame::skalenfarbe(int disc) const {
    // Example: disc 1 gives k = 31 and (224, 224, 31); disc 6 gives 186 and (69, 69, 186); from
    // disc 9 on, k wraps past 255.
    const int k = (ColourFactor * disc) % 256;
    return QColor(255 - k, 255 - k, k);
}

void HanoiGame::paint(platform::Canvas &canvas, const HanoiGeometry &geometry) const {
    paintStand(canvas, geometry);
    paintDiscs(canvas, geometry);
    if (Selected)
        paintSelection(canvas, geometry);
}

void HanoiGame::paintStand(platform::Canvas &canvas, const HanoiGeometry &geometry) const {
    const int w = geometry.Width;
    const int sp = geometry.Spacing;
    const int y0 = geometry.BaseLine;
    canvas.setFontName(QStringLiteral("Verdana"));
    canvas.setFontSize(16);
    canvas.setFontColor(Qt::black);
    canvas.setPenWidth(1);
    canvas.setPenColor(Qt::white);
    canvas.setBrushStyle(platform::BrushStyle::Solid);
    canvas.setBrushColor(Qt::white);
    canvas.rectangle(-1, -1, w + 1, y0 + 51);

    canvas.setPenColor(Qt::black);
    canvas.setBrushColor(PlateColour);
    canvas.roundRect(sp / 4, y0, w - sp / 4, y0 + 20, 20, 20);

    canvas.setBrushColor(RodColour);
    const int rodTop = y0 - DiscCount * geometry.DiscHeight - 10;
    for (int p = 1; p <= PegCount; ++p)
        canvas.rectangle(p * sp - 4, rodTop, p * sp + 5, y0 + 1);

    canvas.setBrushStyle(platform::BrushStyle::Clear);
    for (int p = 1; p <= PegCount; ++p)
        canvas.textOut(p * sp - 7, y0 + 25, QString(QChar(64 + p)));
}

void HanoiGame::paintDiscs(platform::Canvas &canvas, const HanoiGeometry &geometry) const {
    canvas.setBrushStyle(platform::BrushStyle::Solid);
    canvas.setPenColor(Qt::black);
    for (int p = 1; p <= PegCount; ++p) {
        for (int j = 1; j <= Pegs[p].Count; ++j) {
            const int disc = Pegs[p].Slots[j];
            canvas.setBrushColor(skalenfarbe(disc));
            canvas.rectangle(geometry.discRect(p, j, halfWidth(disc)));
        }
    }
}

void HanoiGame::paintSelection(platform::Canvas &canvas, const HanoiGeometry &geometry) const {
    // Drawn only while Selected, which pickUp sets only for a peg holding discs, so there is
    // always a top disc to frame.
    const QRect disc = geometry.discRect(Source, Pegs[Source].Count, halfWidth(topDisc(Source)));
    canvas.setBrushStyle(platform::BrushStyle::Clear);
    canvas.setPenColor(Qt::black);
    canvas.setPenWidth(2);
    canvas.rectangle(disc.adjusted(-1, -1, 2, 1));
    canvas.setPenWidth(1);
}
