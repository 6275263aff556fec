#pragma once

#include "grids/GridMechanics.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>

namespace platform {
class Canvas;
}

namespace grids {

// One diagonal Sudoku game: the dealt task, the player's texts and values, painting and the
// solved test. Every row, column and both diagonals of a solution hold 1..GridSize once.
// Tables are indexed [column][row] with board cells 1..GridSize; storage covers 0..10.
class Sudoku2DBoard : public GridBoard {
public:
    static constexpr int GridSize = 6;
    static constexpr int MaxTextLength = 10; // a confirmed text is cut to this many characters
    static constexpr int TaskCount = 13;

    using IntTable = std::array<std::array<int, 11>, 11>;
    using TextTable = std::array<std::array<QString, 11>, 11>;

    explicit Sudoku2DBoard(QStringList catalogue = {});

    IntTable Solution{}; // solution digit of every cell, after relabelling and transforms
    IntTable Given{};    // 1 = given cell, 0 = free cell
    IntTable Entry{};    // value of a free cell: the digit of a one-character text, else 0
    TextTable CellText;  // "-" for a given cell, else the text last confirmed (initially Digits)
    int SelCol = 0;      // target of the next confirmation: the cell of the last click
    int SelRow = 0;
    int LastTask = -1;
    QString Digits; // "123456"

    static BoardLayout layout() { return {GridSize, GridSize, 0, 0}; }

    // Composes the board on a canvas of the paint box's size and remembers the geometry.
    void paint(platform::Canvas &canvas, bool showCandidates);

    // Points SelCol/SelRow at a clicked cell. Returns true when that is a free cell of the board
    // (the entry panel opens for it).
    bool select(const QPoint &cell);

    bool isFreeCell(int x, int y) const;

    // Confirms a typed text for the selected cell. An empty text changes nothing, nor does a
    // target that is not a free cell of the board. Otherwise the text, cut to MaxTextLength
    // characters, becomes the cell's text; a single character gives the value (a digit its
    // digit, anything else 0), several characters are a note without value.
    // Returns true when the cell changed.
    bool confirm(const QString &text);

    // The digits a free empty cell may still take, ascending ("146"): those that no given digit
    // and no entered value in its row, its column or its diagonals excludes. Empty for a given
    // cell or a cell with a value.
    QString candidates(int x, int y) const;

    // What a cell holds, in German: "5, vorgegeben", the single character shown in a free cell,
    // or "leer"; with the candidates shown an empty cell adds them ("leer, möglich: 1 4 6").
    QString cellContent(const QPoint &cell, bool withCandidates) const;

    // Every free cell holds the digit of the stored solution. A board that was never dealt (every
    // cell free and empty) is not solved.
    bool solved() const;

private:
    // Draws a task (never the previous one), relabels its digits and turns it at random; every
    // free cell starts with the text Digits and no value.
    void dealFromCatalogue() override;
    void checkTask(int keyLine) const;
    void readTask(int keyLine);
    void permuteDigits();
    bool excluded(int x, int y, int digit) const;
    bool cellHolds(int x, int y, int digit) const;
    void paintCells(platform::Canvas &canvas, const BoardGeometry &geometry) const;
    void paintCandidates(platform::Canvas &canvas, const BoardGeometry &geometry) const;
    QString shownText(int x, int y) const;
};

} // namespace grids
