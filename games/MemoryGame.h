#pragma once

#include "platform/Canvas.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <optional>

// One card: the picture 1..20 and whether it lies face up.
struct MemoryCard {
    unsigned char Picture = 0;
    bool FaceUp = false;
};

// Cards of 102 x 102 (frame included) every 105 pixels, the grid centred across the paint box
// and 20 pixels below its top. Painting and the mouse both use it.
struct MemoryGeometry {
    static constexpr int Pitch = 105;
    static constexpr int Top = 20;
    static constexpr int FrameSize = 102;
    static constexpr int GridWidth = 840;

    explicit MemoryGeometry(int paintWidth);

    QRect frame(int col, int row) const;
    QPoint cardCentre(int col, int row) const;
    // The card whose frame holds the point; none in the gaps between cards and the margins.
    std::optional<QPoint> cardAt(int x, int y) const;

    int offX;
};

// The 20 faces and the back, each a 100 x 100 picture in a black 1-pixel frame, as a card
// shows it. Framed once here, a card is one copy when painting.
struct MemoryPictures {
    static constexpr int Size = 100;

    // The cards take each picture from two pixels inside its cell of the 4 x 5 sheet; what
    // lies beyond the sheet's edge shows white.
    static MemoryPictures cut(const QImage &sheet, const QImage &back);

    std::array<QImage, 20> Faces;
    QImage Back;
};

// The 40 cards, the try in progress and the pairs found. Plain logic: the window owns one,
// feeds it clicks and the pair check, and shows what it paints.
class MemoryGame {
public:
    static constexpr int Columns = 8;
    static constexpr int Rows = 5;
    static constexpr int PairCount = 20;
    static constexpr int ShuffleSwaps = 500;
    static constexpr int TimeLimitMs = 3 * 60 * 1000;

    enum class Turn { Ignored, First, Second };
    enum class Check { Nothing, Mismatch, Pair, AllPairs };

    // Lays out the pairs face down and shuffles them with the shared random source; no card
    // turned, no pair found.
    void newGame();
    // Turns the card at (col, row) as the first or second of a try.
    Turn turn(int col, int row);
    // The check after the second card: a pair stays open, two different cards turn back.
    Check check();
    bool waiting() const { return SecondCol != 0; }

    // Whether a game that started at one date-time value and ended at another beat the limit;
    // exactly three minutes is too long. Compared in whole milliseconds, so rounding of the
    // date-time values cannot move the border.
    static bool inTime(double startTime, double endTime);

    // The German name of what picture 1..20 shows ("Schneemann").
    static QString motifName(int picture);
    // What a card shows, in words: "verdeckt" face down, the motif while turned in the current
    // try, the motif and "Paar gefunden" once its pair stays open.
    QString cardContent(int col, int row) const;

    void paint(platform::Canvas &canvas, const MemoryGeometry &geometry,
               const MemoryPictures &pictures) const;

    // [column 1..8][row 1..5]; index 0 is unused.
    MemoryCard Cards[Columns + 1][Rows + 1] = {};
    int FirstCol = 0;
    int FirstRow = 0;
    int SecondCol = 0;
    int SecondRow = 0;
    int PairsFound = 0;

private:
    bool inCurrentTry(int col, int row) const;
    void layOutPairs();
    void shuffle();
    void clearTry();
};
