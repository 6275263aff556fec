/*
 * Lets a keyboard user walk the tile stack pile by pile, where a pile is a (column, row) place and
 * only its topmost tile counts. inReadingOrder lists every place holding any tile, row by row from
 * the left, and step, nextFree, nearestFrom and name all work from that list, rebuilt on each call
 * from the game's Board through the held reference. top finds a pile's highest tile, which isFree
 * and the spoken texts then use.
 */
#include "games/MahjongPiles.h"

#include <QStringList>
#include <cstdlib>

QString MahjongPiles::tileName(int code) {
    static const QStringList winds = {QStringLiteral("Nordwind"), QStringLiteral("Südwind"),
                                      QStringLiteral("Ostwind"), QStringLiteral("Westwind")};
    static const QStringList dragons = {QStringLiteral("roter Drache"),
                                        QStringLiteral("grüner Drache"),
                                        QStringLiteral("weißer Drache")};
    static const QStringList seasons = {QStringLiteral("Winter"), QStringLiteral("Frühling"),
                                        QStringLiteral("Sommer"), QStringLiteral("Herbst")};
    static const QStringList flowers = {QStringLiteral("Bambus"), QStringLiteral("Orchidee"),
                                        QStringLiteral("Chrysantheme"), QStringLiteral("Pflaume")};
    if (code <= 9)
        return QStringLiteral("Zeichen %1").arg(code);
    if (code <= 18)
        return QStringLiteral("Bambus %1").arg(code - 9);
    if (code <= 27)
        return QStringLiteral("Kreis %1").arg(code - 18);
    if (code <= 31)
        return winds[code - 28];
    if (code <= 34)
        return dragons[code - 32];
    if (code < MahjongGame::FirstFlower)
        return QStringLiteral("Jahreszeit %1").arg(seasons[code - MahjongGame::FirstSeason]);
    return QStringLiteral("Blume %1").arg(flowers[code - MahjongGame::FirstFlower]);
}

// Searches from layer 5 downward, so the first nonzero entry is the topmost tile; a pile with no
// tile gives an unset TilePlace.
TilePlace MahjongPiles::top(const QPoint &pile) const {
    for (int layer = MahjongGame::LastLayer; layer >= 1; --layer)
        if (game_.Board[pile.x()][pile.y()][layer] != 0)
            return {pile.x(), pile.y(), layer};
    return {};
}

QList<QPoint> MahjongPiles::inReadingOrder() const {
    QList<QPoint> piles;
    for (int row = 1; row <= MahjongGame::LastRow; ++row)
        for (int col = 1; col <= MahjongGame::LastCol; ++col)
            if (top({col, row}).isSet())
                piles << QPoint(col, row);
    return piles;
}

std::optional<QPoint> MahjongPiles::step(const QPoint &from, int key) const {
    const QList<QPoint> piles = inReadingOrder();
    const qsizetype index = piles.indexOf(from);
    std::optional<QPoint> target;
    switch (key) {
    // A pile missing from the list gives index -1, so Left and Right stay where they are; Home and
    // End ask nearestInRow for columns 1 and 16, giving the row's leftmost and rightmost pile.
    case Qt::Key_Left:
        if (index > 0)
            target = piles[index - 1];
        break;
    case Qt::Key_Right:
        if (index >= 0 && index + 1 < piles.size())
            target = piles[index + 1];
        break;
    case Qt::Key_Up:
        target = nearestRowward(from, -1);
        break;
    case Qt::Key_Down:
        target = nearestRowward(from, 1);
        break;
    case Qt::Key_Home:
        target = nearestInRow(from.y(), 1);
        break;
    case Qt::Key_End:
        target = nearestInRow(from.y(), MahjongGame::LastCol);
        break;
    default:
        return std::nullopt;
    }
    return target.value_or(from);
}

// The pile of the row closest to a column, the left one of two equally close.
std::optional<QPoint> MahjongPiles::nearestInRow(int row, int col) const {
    std::optional<QPoint> best;
    for (int c = 1; c <= MahjongGame::LastCol; ++c)
        if (top({c, row}).isSet() && (!best || std::abs(c - col) < std::abs(best->x() - col)))
            best = QPoint(c, row);
    return best;
}

std::optional<QPoint> MahjongPiles::nearestRowward(const QPoint &from, int direction) const {
    // Rows are tried one at a time in the given direction, staying within 1..10; the first row
    // holding a pile answers, with the pile nearest the starting column.
    for (int row = from.y() + direction; row >= 1 && row <= MahjongGame::LastRow; row += direction)
        if (const std::optional<QPoint> pile = nearestInRow(row, from.x()))
            return pile;
    return std::nullopt;
}

// Tries the piles after from in reading order, wrapping round, with from itself last: five piles
// and from at index 3 give the order 4, 0, 1, 2, 3. If from holds no tile, indexOf gives -1 and
// the search starts at the first pile; an empty list skips the loop, so the modulo never divides
// by zero.
std::optional<QPoint> MahjongPiles::nextFree(const QPoint &from) const {
    const QList<QPoint> piles = inReadingOrder();
    const qsizetype start = piles.indexOf(from);
    for (qsizetype k = 1; k <= piles.size(); ++k) {
        const QPoint &pile = piles[(start + k) % piles.size()];
        const TilePlace tile = top(pile);
        if (game_.isFree(tile.col, tile.row, tile.layer))
            return pile;
    }
    return std::nullopt;
}

std::optional<QPoint> MahjongPiles::nearestFrom(const QPoint &pile) const {
    const QList<QPoint> piles = inReadingOrder();
    if (piles.isEmpty())
        return std::nullopt;
    // A pile counts as at or after the given one when it lies in a later row, or in the same row
    // at the same or a greater column; when there is none such, the last pile is taken.
    for (const QPoint &candidate : piles)
        if (candidate.y() > pile.y() || (candidate.y() == pile.y() && candidate.x() >= pile.x()))
            return candidate;
    return piles.last();
}

QString MahjongPiles::name(const QPoint &pile) const {
    const TilePlace tile = top(pile);
    if (!tile.isSet())
        return QStringLiteral("Zeile %1, Spalte %2: kein Stein").arg(pile.y()).arg(pile.x());
    // The position spoken is the pile's place in reading order counted from 1, out of all piles
    // still holding tiles.
    const QList<QPoint> piles = inReadingOrder();
    QString state = game_.isFree(tile.col, tile.row, tile.layer) ? QStringLiteral("frei")
                                                                 : QStringLiteral("nicht frei");
    // Only Sel1 is checked because click settles a pair as soon as Sel2 is set, so Sel2 is empty
    // whenever this is read.
    if (tile == game_.Sel1)
        state += QStringLiteral(", ausgewählt");
    return QStringLiteral("Stapel %1 von %2: %3, %4")
        .arg(piles.indexOf(pile) + 1)
        .arg(piles.size())
        .arg(tileName(game_.Board[tile.col][tile.row][tile.layer]), state);
}

// Gives an empty string for a pile without tiles; otherwise the top tile's row, column and layer.
QString MahjongPiles::whereabouts(const QPoint &pile) const {
    const TilePlace tile = top(pile);
    if (!tile.isSet())
        return {};
    return QStringLiteral("Zeile %1, Spalte %2, Lage %3")
        .arg(tile.row)
        .arg(tile.col)
        .arg(tile.layer);
}
