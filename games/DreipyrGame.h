#pragma once

#include "platform/Canvas.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>

// A place for one card: the card 1..52 (53 for the picture of the stock), whether it is removed,
// face up or face down, and where it was last put on the table, for the mouse.
struct CardSlot {
    enum : unsigned char { Removed = 0, FaceUp = 1, FaceDown = 2 };

    int Value = 0;
    unsigned char State = Removed;
    int X = 0;
    int Y = 0;

    // On the card as it is drawn, 71 x 96 from its corner.
    bool holds(int x, int y) const { return X <= x && x < X + 71 && Y <= y && y < Y + 96; }
};

// The table: three pyramids over a shared bottom row, the waste card and the fanned stock,
// centred in the paint box. Painting and the mouse both use it.
struct DreipyrGeometry {
    static constexpr int CardWidth = 71;
    static constexpr int CardHeight = 96;

    DreipyrGeometry(int paintWidth, int paintHeight);

    // Where a pyramid card (slots 1..28) or the waste card (slot 52) lies.
    QPoint slotCorner(int slot) const;
    // Where the k-th card of the stock lies (k = 1..23), the top one last.
    QPoint stockCorner(int k) const;
    // The silver ground behind the waste card.
    QRect wasteGround() const;
    int statusTop() const { return offY + 600; }

    int offX;
    int offY;
};

// The 56 pictures of the card sheet (8 columns by 7 rows of 71 x 96): the 52 faces, then the
// back.
struct CardPictures {
    static constexpr int BackPosition = 52;

    static CardPictures cut(const QImage &sheet);
    const QImage &face(int value) const { return Pictures[std::size_t(value - 1)]; }
    const QImage &back() const { return Pictures[BackPosition]; }

    std::array<QImage, 56> Pictures;
};

// One game of the three-pyramid patience: up to three deals, the score kept across them. Plain
// logic: the window feeds it clicks, runs the end-of-deal test after every change of the table
// and shows the messages it asks for.
class DreipyrGame {
public:
    static constexpr int SlotCount = 53;
    static constexpr int PyramidSlots = 28;
    static constexpr int WasteSlot = 52;
    static constexpr int StockPicture = 53;
    static constexpr int StockSize = 23;
    static constexpr int ShuffleSwaps = 400;
    static constexpr int GoalScore = 5000;
    static constexpr int LastRound = 3;

    // What a click did.
    enum class Click {
        Played,  // a card went onto the waste
        Drawn,   // a stock card was turned
        NoFit,   // a card that is not a neighbour of the waste card: nothing
        Missed,  // nothing to hit: 2 points, the table unchanged
        Reached, // the score has reached 5000
    };

    // What the end-of-deal test found. Every answer but GoesOn stops the deal's clock.
    enum class DealEnd {
        GoesOn,     // stock cards left and pyramids on the table
        StockEmpty, // the stock is used up, but a card can still be played
        NextDeal,   // Runde has counted up; deal again
        GameOver,   // after the third deal; reported once per game
    };

    DreipyrGame(int paintWidth, int paintHeight);

    // A new game: deal 1 with 0 points.
    void newGame();
    // Shuffles and lays out the next deal; score and deal number stay.
    void deal();
    Click click(int x, int y);
    // After a deal or a change of the table: a deal ends when the pyramids are cleared, or when
    // the stock is used up and no card fits. Skipped once the score has reached 5000.
    DealEnd endOfDeal();

    // Ranks one apart, king and ace counting as neighbours; suits do not matter.
    static bool neighbours(int a, int b);
    // The two slots a pyramid card lies on; {0, 0} for the bottom row.
    static std::array<int, 2> coveredBy(int slot);
    bool topsCleared() const;
    bool movePossible() const;
    // "N Punkte / Runde R", with 0 points while the score is below 1.
    QString statusText() const;

    // Draws the table and remembers each card's position for the mouse.
    void paint(platform::Canvas &canvas, const CardPictures &pictures);

    const DreipyrGeometry Geometry;
    // [1..53]; index 0 is unused.
    CardSlot Slots[SlotCount + 1];
    int StockCount = 0;
    int Score = 0;
    int Runde = 1;

private:
    void play(int slot);
    void drawFromStock();
    void uncoverAll();
    void uncover(int upper);
    int hitSlot(int x, int y) const;
    void drawCard(platform::Canvas &canvas, const CardPictures &pictures, int slot, QPoint at);

    bool gameOverShown_ = false;
};
