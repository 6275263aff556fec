#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <array>

namespace platform {
class Canvas;
}

// Where pegs, discs and the base plate lie in a paint box of a given size. Painting and the
// mouse both use it, so a click hits exactly the peg that is drawn there.
struct HanoiGeometry {
    HanoiGeometry(int width, int height, int discCount);

    int Width;
    int Height;
    int Spacing;    // W div 5: peg p stands at x = p * Spacing
    int BaseLine;   // H - 120: the top of the base plate
    int DiscHeight; // 18, less when the discs would not fit
    int RodTop;     // the upper end of the rods

    int pegX(int peg) const { return peg * Spacing; }
    // The peg whose catch range (80 px to either side, exclusive) holds x; 0 for a gap.
    int pegAt(int x) const;
    // A disc's rectangle at a level (1 the bottom), its half-width given.
    QRect discRect(int peg, int level, int halfWidth) const;
    // A peg with its catch range, its rod, the plate under it and its letter: what the keyboard
    // cursor frames.
    QRect pegRect(int peg) const;
};

// The four-peg towers: six discs move from A to D, one at a time, never a wider one onto a
// narrower one. A move is two clicks: source peg, then target peg. The counter counts
// pick-ups; only putting a disc back onto its own peg takes the count back.
class HanoiGame {
public:
    static constexpr int PegCount = 4;
    static constexpr int SlotCount = 8;
    static constexpr int MaxMoves = 18;

    // Slot 1 is the bottom level; a slot holds a disc number (1 the widest) or 0.
    struct Peg {
        int Count = 0;
        std::array<int, SlotCount + 1> Slots{}; // [0] unused
    };

    int DiscCount = 6;
    std::array<Peg, PegCount + 1> Pegs{}; // [1..4] are A..D
    int Source = 0;                       // peg of the last first click; 0 before any choice
    int Target = 0;                       // peg of the last second click; 0 before any choice
    int Moves = 0;
    int WidthStep = 8;
    int ColourFactor = 31;
    double MinMoves = 0;
    bool Selected = false; // a disc is picked up and waits for its target

    // All discs on A, counter at 0, nothing picked up.
    void reset();
    // One click on the peg chosen by pegAt (0 for a gap): a pick-up or a put-down.
    void click(int peg);
    // The top disc of a peg; 0 for an empty peg or no peg.
    int topDisc(int peg) const;
    int halfWidth(int disc) const { return 80 - WidthStep * disc; }
    // All discs on D within the allowed number of moves.
    bool isSolved() const;
    // What a screen reader says of a peg: "Stab B: 3 Scheiben, oben Scheibe 2".
    QString pegName(int peg) const;

    QColor skalenfarbe(int disc) const;
    void paint(platform::Canvas &canvas, const HanoiGeometry &geometry) const;

private:
    void pickUp(int peg);
    void putDown(int peg);
    void paintStand(platform::Canvas &canvas, const HanoiGeometry &geometry) const;
    void paintDiscs(platform::Canvas &canvas, const HanoiGeometry &geometry) const;
    void paintSelection(platform::Canvas &canvas, const HanoiGeometry &geometry) const;
};
