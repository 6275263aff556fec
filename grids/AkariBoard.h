#pragma once

#include "grids/GridMechanics.h"

#include <QImage>
#include <QPoint>
#include <QStringList>
#include <array>

namespace platform {
class Canvas;
}

namespace grids {

// The light-placement board: walls, numbers, the player's lamps and the light they cast.
// Tables are indexed [column][row] with board cells 1..GridSize; cells outside stay 0, so a
// neighbour beyond the edge holds no lamp.
class AkariBoard : public GridBoard {
public:
    static constexpr int GridSize = 10;
    using Table = std::array<std::array<int, 16>, 16>;

    // catalogue: the puzzle lines, see setUp().
    explicit AkariBoard(QStringList catalogue = {}) : GridBoard(layout(), std::move(catalogue)) {}

    // CellType codes: 0 a plain wall, 1..5 a wall with the number code - 1, 9 a white cell,
    // 10 a white cell with a lamp in the stored solution.
    static constexpr int PlainWall = 0;
    static constexpr int WhiteCell = 9;
    static constexpr int SolutionLampCell = 10;

    Table CellType{};
    Table SolutionLamp{}; // 1 where the stored solution has a lamp; never read by the verdict
    Table Lit{};          // non-zero where some lamp shines
    Table Lamp{};         // 1 where the player has placed a lamp

    // The board sits 5 pixels above the centre of its paint box.
    static BoardLayout layout() { return {GridSize, GridSize, 0, -5}; }

    // Sets the board up from the puzzle lines, where line k (1..10) describes column k from top
    // to bottom (line 0 is the opening "["): "x" white, "o" white with a solution lamp,
    // "0".."4" a numbered wall, anything else a plain wall. The symmetry turns walls and
    // solution lamps alike; no lamp is placed and nothing is lit. Raises platform::DataError for
    // damaged lines and leaves the board as it was.
    void setUp(const QStringList &lines, const Symmetry &symmetry);

    bool isWhite(int x, int y) const;
    // The number on a wall, or -1 for a white cell or a plain wall.
    int wallNumber(int x, int y) const;
    // Lamps on the four side neighbours.
    int lampsBeside(int x, int y) const;

    // A click: removes the lamp on a white cell, or places one on a dark white cell. Lit cells
    // without a lamp, walls and points off the board are left alone. Relights the board after a
    // change; returns whether anything changed.
    bool toggle(const QPoint &cell);
    // Lights each lamp's cell and every white cell in its row and column up to the next wall.
    void RecomputeLight();

    // What a cell holds, in German: "Lampe", "beleuchtet", "leer" (a dark white cell),
    // "schwarz" or "schwarz, 2" (a wall and its number).
    QString cellContent(const QPoint &cell) const;

    // Every white cell lit and every numbered wall with exactly its number of lamps beside it.
    // That no lamp lights another needs no test: toggle() never allows it. A board that was
    // never set up (no white cell) is not solved.
    bool isSolved() const;

    // White becomes transparent, as the board draws the lamp picture; its 2x variant alike.
    static QImage transparentLamp(const QImage &picture);
    // Composes the board on a canvas of the paint box's size and remembers the cell size.
    // lampPicture: from transparentLamp(), drawn 20 pixels left of and above the cell centre.
    void paint(platform::Canvas &canvas, const QImage &lampPicture);

private:
    // Sets the one puzzle up in a fresh random orientation.
    void dealFromCatalogue() override;
    static bool onBoard(int x, int y);
    void shine(int x, int y, int stepX, int stepY);
    void paintCell(platform::Canvas &canvas, const BoardGeometry &geometry, int x, int y) const;
};

} // namespace grids
