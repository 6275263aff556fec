#pragma once

#include "grids/GridMechanics.h"

#include <QColor>
#include <QPoint>
#include <QStringList>
#include <array>

namespace platform {
class Canvas;
}

namespace grids {

// One Fillomino game: the dealt task, the player's numbers, painting and the solved test.
// Tables are indexed [column][row] with board cells 1..GridSize; the rest stays 0.
class FillominoBoard : public GridBoard {
public:
    static constexpr int GridSize = 5;
    static constexpr int HighestNumber = GridSize - 1; // stepping never reaches 5
    using Table = std::array<std::array<int, 11>, 11>;

    explicit FillominoBoard(QStringList catalogue = {})
        : GridBoard(layout(), std::move(catalogue)) {}

    Table Solution{}; // solution number 1..4 of each cell
    Table Given{};    // 0 = free cell, 1..4 = given number
    Table Current{};  // number now in each cell, 0 = empty
    int LastTask = 0; // no task has number 0

    // The board sits 5 pixels above the centre of its paint box.
    static BoardLayout layout() { return {GridSize, GridSize, 0, -5}; }
    // Fill of a cell holding the number; white for an empty cell.
    static QColor cellColor(int number);

    // Deals the task whose key line is catalogue[keyLine]: five task rows ("0" = free), then
    // five solution rows. The drawn symmetry turns solution and task alike; the givens are
    // what the task shows afterwards. Raises platform::DataError for a damaged task and leaves
    // the board as it was.
    void deal(const QStringList &catalogue, int keyLine, const Symmetry &symmetry);

    bool isGiven(const QPoint &cell) const;
    // Steps a free cell: forward runs empty, 1, 2, 3, 4, empty; backward the other way.
    // Given cells and points off the board are left alone; returns whether the cell changed.
    bool step(const QPoint &cell, bool forward);

    // Puts a number 0..HighestNumber (0 empties) into a free cell, as steps would; given cells,
    // points off the board and other numbers are left alone. Returns whether the cell changed.
    bool enter(const QPoint &cell, int number);

    // What a cell holds, in German: "3", "3, vorgegeben" or "leer".
    QString cellContent(const QPoint &cell) const;

    // Every cell holds its stored solution number; the region rules are not tested. A board
    // that was never dealt (all empty) is not solved.
    bool isSolved() const;

    // Composes the board on a canvas of the paint box's size and remembers the cell size.
    void paint(platform::Canvas &canvas);

private:
    // Draws a task (never the previous one) and turns it at random.
    void dealFromCatalogue() override;
    static bool onBoard(const QPoint &cell);
    void paintCell(platform::Canvas &canvas, const BoardGeometry &geometry, int x, int y) const;
};

} // namespace grids
