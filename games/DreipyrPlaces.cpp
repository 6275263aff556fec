/*
 * Maps the keyboard place grid onto the pyramid slots of a DreipyrGame and back, and answers which
 * places a cursor may rest on, where each lies on screen and what to call it. Every query reads
 * the game's slots, stock count and geometry afresh through the held reference and changes
 * nothing, so the answers follow the table after each click or deal without any update call.
 * openPlaces builds the list of usable places in reading order, and placeAt, step and nearestFrom
 * all search that list.
 */
#include "games/DreipyrPlaces.h"

#include <QList>
#include <QStringList>
#include <array>
#include <cstdlib>

namespace {

// The first slot of each pyramid row and how many cards it has.
constexpr std::array<int, 4> RowStart = {1, 4, 10, 19};
// Rows hold 3, 6, 9 and 10 cards, so each start is a running sum and slots 1..28 are covered once
// each: row 2 begins at 1 + 3 = 4, row 3 at 4 + 6 = 10, row 4 at 10 + 9 = 19.
constexpr std::array<int, 4> RowLength = {3, 6, 9, 10};

} // namespace

QString DreipyrPlaces::cardName(int value) {
    static const QStringList suits = {QStringLiteral("Karo"), QStringLiteral("Herz"),
                                      QStringLiteral("Pik"), QStringLiteral("Kreuz")};
    static const QStringList faces = {QStringLiteral("Ass"), QStringLiteral("Bube"),
                                      QStringLiteral("Dame"), QStringLiteral("König")};
    // Values 1..13 are Karo, 14..26 Herz, 27..39 Pik, 40..52 Kreuz. Value 20 gives rank 19 % 13 +
    // 1 = 7 and suit 19 / 13 = 1, so "Herz 7"; ranks 11 to 13 index faces[1..3], giving Bube, Dame
    // and König.
    const int rank = (value - 1) % 13 + 1;
    const QString rankName = rank == 1    ? faces[0]
                             : rank <= 10 ? QString::number(rank)
                                          : faces[rank - 10];
    return suits[(value - 1) / 13] + QLatin1Char(' ') + rankName;
}

// Place (x, y) maps to row y's start plus x - 1, so place (2, 3) gives 10 + 1 = slot 11. Columns
// past a row's length, and row 5 with the stock, fail the check and yield 0.
int DreipyrPlaces::slotAt(const QPoint &place) {
    const int row = place.y();
    if (row < 1 || row > 4 || place.x() < 1 || place.x() > RowLength[std::size_t(row - 1)])
        return 0;
    return RowStart[std::size_t(row - 1)] + place.x() - 1;
}

// Steps up from the bottom row until the slot is at or past that row's start, so it expects a slot
// in 1..28. Slot 11: 11 < 19 drops to row 3, where 11 >= 10 stops, giving place (11 - 10 + 1, 3) =
// (2, 3).
QPoint DreipyrPlaces::placeOf(int slot) {
    int row = 4;
    while (slot < RowStart[std::size_t(row - 1)])
        --row;
    return {slot - RowStart[std::size_t(row - 1)] + 1, row};
}

bool DreipyrPlaces::isOpen(const QPoint &place) const {
    // The stock counts as open while any card is left in it, whether or not the card it would turn
    // fits.
    if (place == Stock)
        return game_.StockCount > 0;
    const int slot = slotAt(place);
    return slot != 0 && game_.Slots[slot].State == CardSlot::FaceUp;
}

QRect DreipyrPlaces::rect(const QPoint &place) const {
    const QSize card(DreipyrGeometry::CardWidth, DreipyrGeometry::CardHeight);
    // The stock's rectangle is that of fan position StockCount, the top card, which is the one a
    // click on the stock hits.
    if (place == Stock)
        return {game_.Geometry.stockCorner(game_.StockCount), card};
    const int slot = slotAt(place);
    return slot ? QRect(game_.Geometry.slotCorner(slot), card) : QRect();
}

std::optional<QPoint> DreipyrPlaces::placeAt(const QPoint &pixel) const {
    // Later cards lie on top, as for the click.
    const QList<QPoint> open = openPlaces();
    // Walking openPlaces backwards tests the stock first and then the pyramid slots from the
    // highest number down, so where two rectangles overlap the higher slot is returned.
    for (auto place = open.crbegin(); place != open.crend(); ++place)
        if (rect(*place).contains(pixel))
            return *place;
    return std::nullopt;
}

QList<QPoint> DreipyrPlaces::openPlaces() const {
    QList<QPoint> open;
    // Slots are visited in increasing number, which is reading order, rows 1 to 4 each from the
    // left, and the stock is appended last; step and nearestFrom depend on this order.
    for (int slot = 1; slot <= DreipyrGame::PyramidSlots; ++slot)
        if (isOpen(placeOf(slot)))
            open << placeOf(slot);
    if (isOpen(Stock))
        open << Stock;
    return open;
}

std::optional<QPoint> DreipyrPlaces::nearestInRow(int row, int x) const {
    std::optional<QPoint> best;
    for (const QPoint &place : openPlaces())
        if (place.y() == row &&
            (!best || std::abs(rect(place).x() - x) < std::abs(rect(*best).x() - x)))
            best = place;
    return best;
}

std::optional<QPoint> DreipyrPlaces::endOfRow(const QList<QPoint> &open, int row, bool last) {
    std::optional<QPoint> end;
    // With last set, every match overwrites end, leaving the row's rightmost open place; without
    // it only the first match is kept.
    for (const QPoint &place : open)
        if (place.y() == row && (last || !end))
            end = place;
    return end;
}

std::optional<QPoint> DreipyrPlaces::step(const QPoint &from, int key) const {
    const QList<QPoint> open = openPlaces();
    // When from is not among the open places, indexOf gives -1, so Left and Right find no target
    // and the cursor stays where it is.
    const qsizetype index = open.indexOf(from);
    const int x = rect(from).x();
    std::optional<QPoint> target;
    switch (key) {
    case Qt::Key_Left:
        if (index > 0)
            target = open[index - 1];
        break;
    case Qt::Key_Right:
        if (index >= 0 && index + 1 < open.size())
            target = open[index + 1];
        break;
    case Qt::Key_Up:
        // Rows are tried outward one at a time until one holds an open place, so Up and Down skip
        // rows whose cards are all removed or face down; Down from row 4 reaches the stock in row
        // 5.
        for (int row = from.y() - 1; row >= 1 && !target; --row)
            target = nearestInRow(row, x);
        break;
    case Qt::Key_Down:
        for (int row = from.y() + 1; row <= Rows && !target; ++row)
            target = nearestInRow(row, x);
        break;
    case Qt::Key_Home:
    case Qt::Key_End:
        target = endOfRow(open, from.y(), key == Qt::Key_End);
        break;
    default:
        return std::nullopt;
    }
    return target.value_or(from);
}

std::optional<QPoint> DreipyrPlaces::nearestFrom(const QPoint &place) const {
    const QList<QPoint> open = openPlaces();
    if (open.isEmpty())
        return std::nullopt;
    // Numbers the grid row by row as (y - 1) * 10 + x: place (2, 3) gets 22 and the stock (1, 5)
    // gets 41, above every pyramid place, so it stays last. If no open place comes at or after the
    // given one, the last open place is returned.
    const auto readingIndex = [](const QPoint &p) { return (p.y() - 1) * Columns + p.x(); };
    for (const QPoint &candidate : open)
        if (readingIndex(candidate) >= readingIndex(place))
            return candidate;
    return open.last();
}

QString DreipyrPlaces::name(const QPoint &place) const {
    if (place == Stock)
        return game_.StockCount > 0 ? QStringLiteral("Stapel: noch %1 Karten").arg(game_.StockCount)
                                    : QStringLiteral("Stapel: leer");
    const int slot = slotAt(place);
    if (slot == 0 || game_.Slots[slot].State == CardSlot::Removed)
        return QStringLiteral("Karte: keine");
    const CardSlot &card = game_.Slots[slot];
    if (card.State == CardSlot::FaceDown)
        return QStringLiteral("Karte: verdeckt");
    // Whether a face-up card fits is judged only by neighbours against the value in the waste
    // slot.
    const bool fits =
        DreipyrGame::neighbours(card.Value, game_.Slots[DreipyrGame::WasteSlot].Value);
    return QStringLiteral("Karte: %1, %2")
        .arg(cardName(card.Value),
             fits ? QStringLiteral("spielbar") : QStringLiteral("passt nicht"));
}

QString DreipyrPlaces::tableState() const {
    return QStringLiteral("Ablage: %1, %2")
        .arg(cardName(game_.Slots[DreipyrGame::WasteSlot].Value), game_.statusText());
}
