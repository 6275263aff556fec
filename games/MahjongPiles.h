#pragma once

#include "games/MahjongGame.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <optional>

// The tile board as a keyboard player walks it: the piles that still hold tiles, in reading
// order (row by row, left to right), each stood for by its top tile. A pile is its column and
// row on the layout.
class MahjongPiles {
public:
    explicit MahjongPiles(const MahjongGame &game) : game_(game) {}

    // The German name of a face: "Zeichen 3", "Bambus 5", "Kreis 1", "Nordwind",
    // "roter Drache", "Jahreszeit Winter", "Blume Orchidee".
    static QString tileName(int code);

    // The top tile of a pile; none for an empty pile.
    TilePlace top(const QPoint &pile) const;
    QList<QPoint> inReadingOrder() const;
    // Where a move key leads: Left and Right to the pile before or after in reading order, Up
    // and Down to the nearest pile in the nearest row that way, Home and End to the ends of the
    // row. The pile itself where there is none that way; nothing for other keys.
    std::optional<QPoint> step(const QPoint &from, int key) const;
    // The next pile after this one, in reading order and round again, whose top tile is free.
    std::optional<QPoint> nextFree(const QPoint &from) const;
    // The pile itself if it holds tiles, else the next one in reading order, else the last.
    std::optional<QPoint> nearestFrom(const QPoint &pile) const;

    // "Stapel 3 von 12: Bambus 5, frei" (", ausgewählt" when it is selected); an empty place
    // of the layout is "Zeile R, Spalte C: kein Stein".
    QString name(const QPoint &pile) const;
    // "Zeile R, Spalte C, Lage L": where the top tile lies.
    QString whereabouts(const QPoint &pile) const;

private:
    std::optional<QPoint> nearestInRow(int row, int col) const;
    std::optional<QPoint> nearestRowward(const QPoint &from, int direction) const;

    const MahjongGame &game_;
};
