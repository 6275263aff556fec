#pragma once

#include "games/DreipyrGame.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>

// The table as a keyboard player walks it. Places form a grid of 10 columns by 5 rows: rows 1
// to 4 are the pyramid rows from the tops down, their cards counted from the left; row 5 holds
// the stock at column 1. The cursor steps only on the places a click can use: the face-up cards
// of the pyramids and, while it has cards, the stock.
class DreipyrPlaces {
public:
    static constexpr int Columns = 10;
    static constexpr int Rows = 5;
    static constexpr QPoint Stock{1, 5};

    explicit DreipyrPlaces(const DreipyrGame &game) : game_(game) {}

    // "Herz 7", "Pik Dame", "Kreuz Ass".
    static QString cardName(int value);
    // The pyramid slot of a place; 0 for the stock and for places with no card.
    static int slotAt(const QPoint &place);
    static QPoint placeOf(int slot);

    bool isOpen(const QPoint &place) const;
    QRect rect(const QPoint &place) const;
    // The open place whose card lies under a pixel, as a click finds it; none if none.
    std::optional<QPoint> placeAt(const QPoint &pixel) const;
    // Where a move key leads among the open places: Left and Right in reading order (the stock
    // last), Up and Down to the nearest card of the nearest row that way, Home and End to the
    // ends of the row. The place itself where there is none that way; nothing for other keys.
    std::optional<QPoint> step(const QPoint &from, int key) const;
    // The place itself if it is open, else the next open one in reading order, else the last.
    std::optional<QPoint> nearestFrom(const QPoint &place) const;

    // "Karte: Herz 7, spielbar" or "…, passt nicht"; "Stapel: noch 23 Karten".
    QString name(const QPoint &place) const;
    // What the whole table is at: "Ablage: Pik König, 120 Punkte / Runde 1".
    QString tableState() const;

private:
    QList<QPoint> openPlaces() const;
    std::optional<QPoint> nearestInRow(int row, int x) const;
    static std::optional<QPoint> endOfRow(const QList<QPoint> &open, int row, bool last);

    const DreipyrGame &game_;
};
