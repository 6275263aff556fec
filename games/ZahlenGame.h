#pragma once

#include "platform/Canvas.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <optional>

// The twenty pictures of the symbol sums: the digit discs (40 x 40) and the food symbols
// (32 x 32), loaded once for a window.
struct ZahlenBitmaps {
    static ZahlenBitmaps load();

    std::array<QImage, 10> Digits;  // 14040 + d
    std::array<QImage, 10> Symbols; // 14050 + s
};

struct TaskRec {
    int A = 0;
    int B = 0;
    int C = 0;
    unsigned char Minus = 0; // 0: A + B = C, otherwise A - B = C
};

// A place in the candidate rows: symbol row 1..10 and digit 0..9.
struct CandidatePlace {
    int row;
    int digit;
};

// Where the candidate rows lie, for painting and for the mouse.
namespace zahlen_geometry {
QPoint symbolCorner(int row);   // the row's symbol picture
QRect discRect(int row, int d); // the disc of digit d in a row
// The place under a point; none outside rows 1..10 and digits 0..9 (the symbol column too).
std::optional<CandidatePlace> placeAt(int x, int y);
// The line of task k in the task picture, from its leftmost symbol to its rightmost.
QRect taskRect(int k);
} // namespace zahlen_geometry

// Ten sums with every digit shown as a food symbol; the player names the digit of each symbol.
// Plain logic; the window owns one, feeds it the clicks and shows its two pictures.
class ZahlenGame {
public:
    enum class Choice { Right, Wrong };

    // Reads the tasks and draws a new assignment of symbols: 100 random swaps.
    void newAttempt();
    // A right choice fixes the digit in its row and removes it from the others; a wrong one
    // changes nothing (the window then starts a new attempt).
    Choice choose(const CandidatePlace &place);
    bool allSolved() const;

    // The German name of food symbol s ("Hamburger").
    static QString symbolName(int s);
    // A place of the candidate rows in words: "3 für Käse", "0 für Käse, gelöst", or "leer"
    // where the digit was taken away.
    QString candidateContent(const CandidatePlace &place) const;
    // Task k as it is shown: each digit a symbol's name, or the digit once found
    // ("Käse, Banane minus Hotdog gleich 4, Wein").
    QString taskText(int k) const;

    void paintTasks(platform::Canvas &canvas, const ZahlenBitmaps &bitmaps) const;
    void paintCandidates(platform::Canvas &canvas, const ZahlenBitmaps &bitmaps) const;

    std::array<TaskRec, 11> Tasks{}; // 1..10
    int MaxResult = 0;
    std::array<int, 10> SymbolOf{};
    std::array<bool, 10> Solved{};
    std::array<std::array<bool, 10>, 11> Candidates{}; // [row 1..10][digit]

private:
    void readTasks();
    QString numberText(int value) const;
    void DrawDigit(platform::Canvas &canvas, const ZahlenBitmaps &bitmaps, int x, int y,
                   int d) const;
    void drawNumber(platform::Canvas &canvas, const ZahlenBitmaps &bitmaps, int value, int unitsX,
                    int y) const;
};
