#pragma once

#include "grids/GridMechanics.h"

#include <QStringList>
#include <array>

namespace platform {
class Canvas;
}

namespace grids {

// One number-grid game: 10 columns and 5 rows; each row holds 0..9 once, equal digits never
// touch (diagonals included), and each column adds up to the sum printed below it.
// Tables are indexed [column][row] with board cells [1..10][1..5]; row 0 of Current and Given
// holds the column sums.
class ZgitterBoard : public GridBoard {
public:
    static constexpr int Columns = 10;
    static constexpr int Rows = 5;
    static constexpr int Empty = -1;

    using Table = std::array<std::array<int, Rows + 1>, Columns + 1>;

    explicit ZgitterBoard(QStringList catalogue = {}) : GridBoard(layout(), std::move(catalogue)) {}

    Table Solution{}; // solution digit 0..9 of every cell; row 0 unused
    Table Given{};    // -1 = free cell, 0..9 = given digit; row 0 = column sums
    Table Current{};  // digit now in each cell, -1 = empty; row 0 = column sums
    int LastTask = -1;

    // Ten columns; the cell size also leaves room for the sum line; 5 pixels above the centre.
    static BoardLayout layout() { return {Columns, Rows, 1, -5}; }

    // Composes the board and its sum line on a canvas of the paint box's size and remembers the
    // cell size.
    void paint(platform::Canvas &canvas);

    bool isFreeCell(int x, int y) const;

    // A click steps a free cell: forward runs empty, 0, 1, ..., 9, empty; backward the other
    // way. Returns true when a cell changed.
    bool step(const QPoint &cell, bool forward);

    // Puts a digit 0..9, or Empty, into a free cell, as steps would. Returns whether the cell
    // changed.
    bool enter(const QPoint &cell, int digit);

    // What a cell holds, in German: "5", "5, vorgegeben" or "leer".
    QString cellContent(const QPoint &cell) const;
    // The sum printed below a column, in German: "Spaltensumme 23".
    QString columnSum(int x) const;

    // Every cell holds the digit of the stored solution (the rules themselves are not tested).
    bool solved() const;

private:
    // Draws a task (never the previous one), adds the column sums and mirrors it at random.
    void dealFromCatalogue() override;
    void checkTask(int keyLine) const;
    void readTask(int keyLine);
    void addColumnSums();
    void mirror();
    void paintCells(platform::Canvas &canvas, const BoardGeometry &geometry) const;
    void paintSums(platform::Canvas &canvas, const BoardGeometry &geometry) const;
};

} // namespace grids
