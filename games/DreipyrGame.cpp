/*
 * Holds the state and rules of a card game played on three pyramids in slots 1 to 28, with a waste
 * card, a stock, a score and a round counter. deal swaps card values between random slots and
 * turns up the bottom row and the waste. click maps a mouse point to a play, a draw or a miss, and
 * endOfDeal then tells the window whether the deal goes on, a new deal starts or the game ends.
 * paint draws the cards and records where each one lies, and click tests those recorded positions.
 */
#include "games/DreipyrGame.h"

#include "platform/PicturePieces.h"
#include "platform/Random.h"

#include <QColor>
#include <utility>

namespace {

constexpr int PointsPerCard = 10;
constexpr int PointsPerTop = 500;
constexpr int MissCost = 2;
constexpr int TableWidth = 860;
constexpr int TableHeight = 700;
constexpr int FaceCount = 52;

// Pyramid cards (slots 10..18, then 4..9, then 1..3) and the two cards each lies on, in the order
// the uncover rules run.
struct Cover {
    int upper;
    int lower1;
    int lower2;
};
constexpr std::array<Cover, 18> Covers = {{
    {10, 19, 20},
    {11, 20, 21},
    {12, 21, 22},
    {13, 22, 23},
    {14, 23, 24},
    {15, 24, 25},
    {16, 25, 26},
    {17, 26, 27},
    {18, 27, 28},
    {4, 10, 11},
    {5, 11, 12},
    {6, 13, 14},
    {7, 14, 15},
    {8, 16, 17},
    {9, 17, 18},
    {1, 4, 5},
    {2, 6, 7},
    {3, 8, 9},
}};

// Each pyramid from its top down, so a lower row is drawn over the row it overlaps; the bottom
// row's last card, shared by no pyramid's pattern, comes last.
constexpr std::array<int, 28> DrawOrder = {1,  5,  4,  10, 11, 12, 19, 20, 21, 2,  7,  6,  13, 14,
                                           15, 22, 23, 24, 3,  9,  8,  16, 17, 18, 25, 26, 27, 28};

const QColor Silver(192, 192, 192);
const QColor Navy(0, 0, 128);

} // namespace

// Centres the fixed 860 by 700 table: a 1000 by 800 area gives offsets 70 and 50, and a smaller
// area gives negative ones.
DreipyrGeometry::DreipyrGeometry(int paintWidth, int paintHeight)
    : offX((paintWidth - TableWidth) / 2), offY((paintHeight - TableHeight) / 2) {}

// Rows from the top: slots 1-3 at y 75, 4-9 at 150, 10-18 at 225 and 19-28 at 300; slot 12, for
// example, lies at (240, 225) before the offsets. Any slot above 28 gets the waste position (480,
// 450).
QPoint DreipyrGeometry::slotCorner(int slot) const {
    static constexpr std::array<int, 3> TopX = {160, 400, 640};
    static constexpr std::array<int, 6> SecondRowX = {120, 200, 360, 440, 600, 680};
    QPoint corner;
    if (slot <= 3)
        corner = {TopX[std::size_t(slot - 1)], 75};
    else if (slot <= 9)
        corner = {SecondRowX[std::size_t(slot - 4)], 150};
    else if (slot <= 18)
        corner = {80 + 80 * (slot - 10), 225};
    else if (slot <= 28)
        corner = {40 + 80 * (slot - 19), 300};
    else
        corner = {480, 450};
    return corner + QPoint(offX, offY);
}

// Each stock card lies 3 pixels right of the one before it, so card 1 is at 243 past the left
// offset.
QPoint DreipyrGeometry::stockCorner(int k) const {
    return {offX + 240 + 3 * k, offY + 450};
}

QRect DreipyrGeometry::wasteGround() const {
    return {offX + 470, offY + 440, 91, 116};
}

// The sheet holds eight cards per row, read left to right and then down, so picture 10 is the
// third card of the second row.
CardPictures CardPictures::cut(const QImage &sheet) {
    CardPictures pictures;
    const QImage rgb = sheet.convertToFormat(QImage::Format_RGB32);
    for (int n = 0; n < int(pictures.Pictures.size()); ++n)
        pictures.Pictures[std::size_t(n)] = platform::cutPicture(
            rgb, QRect((n % 8) * DreipyrGeometry::CardWidth, (n / 8) * DreipyrGeometry::CardHeight,
                       DreipyrGeometry::CardWidth, DreipyrGeometry::CardHeight));
    return pictures;
}

DreipyrGame::DreipyrGame(int paintWidth, int paintHeight) : Geometry(paintWidth, paintHeight) {}

void DreipyrGame::newGame() {
    // Score, round and the game-over latch are reset only here; deal alone keeps them for the next
    // round.
    Score = 0;
    Runde = 1;
    gameOverShown_ = false;
    deal();
}

void DreipyrGame::deal() {
    for (int slot = 1; slot <= SlotCount; ++slot)
        Slots[slot] = {slot, CardSlot::FaceDown, 0, 0};
    StockCount = StockSize;
    // Shuffles by swapping the values of two randomly chosen slots ShuffleSwaps times; a pair may
    // be the same slot, which changes nothing.
    for (int i = 0; i < ShuffleSwaps; ++i) {
        const int a = platform::random(FaceCount) + 1;
        const int b = platform::random(FaceCount) + 1;
        std::swap(Slots[a].Value, Slots[b].Value);
    }
    // Only the bottom row and the waste start face up; the higher cards turn up through
    // uncoverAll.
    for (int slot = 19; slot <= PyramidSlots; ++slot)
        Slots[slot].State = CardSlot::FaceUp;
    Slots[WasteSlot].State = CardSlot::FaceUp;
}

bool DreipyrGame::neighbours(int a, int b) {
    // Neighbours differ by one modulo 13, wrapping round: for 1 and 13, (1 + 130 - 13) % 13 = 1.
    // The added 130 keeps the left side non-negative.
    const int distance = (a + 130 - b) % 13;
    return distance == 1 || distance == 12;
}

std::array<int, 2> DreipyrGame::coveredBy(int slot) {
    for (const Cover &cover : Covers)
        if (cover.upper == slot)
            return {cover.lower1, cover.lower2};
    return {0, 0};
}

bool DreipyrGame::topsCleared() const {
    return Slots[1].State == CardSlot::Removed && Slots[2].State == CardSlot::Removed &&
           Slots[3].State == CardSlot::Removed;
}

bool DreipyrGame::movePossible() const {
    for (int slot = 1; slot < WasteSlot; ++slot)
        if (Slots[slot].State == CardSlot::FaceUp &&
            neighbours(Slots[slot].Value, Slots[WasteSlot].Value))
            return true;
    return false;
}

int DreipyrGame::hitSlot(int x, int y) const {
    // The search runs from the highest slot down, so where cards overlap, the one painted later in
    // a lower row is found first.
    for (int slot = WasteSlot - 1; slot >= 1; --slot)
        if (Slots[slot].State == CardSlot::FaceUp && Slots[slot].holds(x, y))
            return slot;
    return 0;
}

// A face-up card that fits is played; one that does not fit gives NoFit and costs nothing; any
// other click costs MissCost, and a click on the stock's top card also draws, which costs MissCost
// again, 4 points in all. Except for NoFit, a score at the goal turns the result into Reached.
DreipyrGame::Click DreipyrGame::click(int x, int y) {
    Click result = Click::Missed;
    if (const int hit = hitSlot(x, y)) {
        if (!neighbours(Slots[hit].Value, Slots[WasteSlot].Value))
            return Click::NoFit;
        play(hit);
        result = Click::Played;
    } else {
        Score -= MissCost;
        // StockCount is checked first: with the stock empty, the stock picture still holds the
        // position of its last painted card.
        if (StockCount > 0 && Slots[StockPicture].holds(x, y)) {
            drawFromStock();
            result = Click::Drawn;
        }
    }
    return Score >= GoalScore ? Click::Reached : result;
}

void DreipyrGame::play(int slot) {
    Slots[slot].State = CardSlot::Removed;
    if (slot <= 3)
        Score += PointsPerTop;
    // The played card becomes the waste card that the next play must neighbour.
    Slots[WasteSlot].Value = Slots[slot].Value;
    Score += PointsPerCard;
    // Runs after the removal, so this card's removal can free the cards above it.
    uncoverAll();
}

void DreipyrGame::drawFromStock() {
    // The card comes from the slot StockCount below the waste: with 3 left, the draws take
    // WasteSlot - 3, then - 2, then - 1.
    Slots[WasteSlot].Value = Slots[WasteSlot - StockCount].Value;
    --StockCount;
    Score -= MissCost;
}

// A card lying uncovered earns its points again on every play until it is played itself.
void DreipyrGame::uncoverAll() {
    for (const Cover &cover : Covers)
        if (Slots[cover.lower1].State == CardSlot::Removed &&
            Slots[cover.lower2].State == CardSlot::Removed)
            uncover(cover.upper);
}

void DreipyrGame::uncover(int upper) {
    // A played card stays removed even when both cards under it are gone.
    if (Slots[upper].State == CardSlot::Removed)
        return;
    Slots[upper].State = CardSlot::FaceUp;
    Score += PointsPerCard;
}

// In order: at the goal, or after GameOver was reported, nothing happens; with stock left and a
// top card standing, the deal goes on; with the stock empty, a top card standing and a move left,
// the result is StockEmpty; otherwise a new round starts until LastRound, and after that GameOver
// is returned once.
DreipyrGame::DealEnd DreipyrGame::endOfDeal() {
    if (Score >= GoalScore || gameOverShown_)
        return DealEnd::GoesOn;
    const bool cleared = topsCleared();
    if (StockCount > 0 && !cleared)
        return DealEnd::GoesOn;
    if (!cleared && movePossible())
        return DealEnd::StockEmpty;
    if (Runde < LastRound) {
        ++Runde;
        return DealEnd::NextDeal;
    }
    gameOverShown_ = true;
    return DealEnd::GameOver;
}

QString DreipyrGame::statusText() const {
    // A score below 1 shows as 0: after two misses, -4, the text reads "0 Punkte / Runde 1".
    return QStringLiteral("%1 Punkte / Runde %2").arg(Score < 1 ? 0 : Score).arg(Runde);
}

// Remembers where the card lies, for the mouse.
void DreipyrGame::drawCard(platform::Canvas &canvas, const CardPictures &pictures, int slot,
                           QPoint at) {
    CardSlot &card = Slots[slot];
    // A removed card keeps its last position, which hitSlot ignores because it tests only face-up
    // cards.
    if (card.State == CardSlot::Removed)
        return;
    card.X = at.x();
    card.Y = at.y();
    // The sheet's cards are opaque: copying one gives what blank-OR then picture-AND gave.
    canvas.draw(card.X, card.Y,
                card.State == CardSlot::FaceUp ? pictures.face(card.Value) : pictures.back());
}

void DreipyrGame::paint(platform::Canvas &canvas, const CardPictures &pictures) {
    canvas.fill(Qt::white);
    for (const int slot : DrawOrder)
        drawCard(canvas, pictures, slot, Geometry.slotCorner(slot));
    canvas.setPenStyle(platform::PenStyle::Solid);
    canvas.setPenColor(Silver);
    canvas.setPenWidth(1);
    canvas.setBrushStyle(platform::BrushStyle::Solid);
    canvas.setBrushColor(Silver);
    // The brush goes back to Clear once this ground is filled.
    canvas.rectangle(Geometry.wasteGround());
    canvas.setBrushStyle(platform::BrushStyle::Clear);
    drawCard(canvas, pictures, WasteSlot, Geometry.slotCorner(WasteSlot));
    // The stock's picture ends up remembering where the top card lies.
    for (int k = 1; k <= StockCount; ++k)
        drawCard(canvas, pictures, StockPicture, Geometry.stockCorner(k));
    canvas.setFontName(QStringLiteral("Verdana"));
    canvas.setFontSize(18);
    canvas.setFontBold(true);
    canvas.setFontItalic(true);
    canvas.setFontColor(Navy);
    const QString status = statusText();
    // Centred horizontally using the width of the text in the font just set.
    canvas.textOut((canvas.width() - canvas.textWidth(status)) / 2, Geometry.statusTop(), status);
}
