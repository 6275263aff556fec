#pragma once

#include "platform/Canvas.h"

#include <QRect>
#include <array>
#include <cstdint>

// The sliding numbers: every push moves all numbers to one side, equal numbers that meet merge
// into their sum, and after an effective push a new 2 or 4 appears on a random empty field.
// Plain logic; the window owns one, feeds it the arrow keys and shows its picture.

enum class SlideDirection { Left = 0, Right = 1, Up = 2, Down = 3 };

// Cell size and origin of a square board of N cells centred in a paint box, with at least 20
// pixels of margin on every side.
struct Board2048Geometry {
    Board2048Geometry(int width, int height, int size);

    // The cell of field (column, row), both 1..N; neighbouring cells share their border line,
    // so the rectangle reaches one pixel into the next cell.
    QRect cellRect(int column, int row) const;

    int CellSize;
    int originX;
    int originY;
};

class Game2048 {
public:
    // Indices 0..10 leave room for sizes up to 9 with a border around them.
    static constexpr int GridExtent = 11;
    // Every byte 1: it equals no number and is not empty, so scans stop at it.
    static constexpr std::int32_t BorderValue = 0x01010101;
    static constexpr int Goal = 1024;

    using GridArray = std::array<std::array<std::int32_t, GridExtent>, GridExtent>; // [column][row]

    enum class Ending { None, Won, Over };

    explicit Game2048(int size = 4);

    // A new board: the border around empty fields and two 2s on different random fields.
    void newAttempt();
    // The merge pass and the shift pass of one push; true when any number merged or moved.
    bool slide(SlideDirection direction);
    // Puts a 2 or (about one time in ten) a 4 on a random empty field; false when none is empty.
    bool addNumber();

    int sum() const;
    bool hasEmptyField() const;
    // Won when a field holds 1024; over when no field is empty and no two neighbours are equal.
    Ending ending() const;

    Board2048Geometry geometry(int width, int height) const { return {width, height, GridSize}; }
    void paint(platform::Canvas &canvas) const;

    int GridSize;
    GridArray Grid{};

private:
    bool mergeLine(int fixed, int start, int step, bool alongRows);
    bool shiftLine(int fixed, int start, int step, bool alongRows);
    std::int32_t &field(int fixed, int moving, bool alongRows);
    QPoint randomEmptyField() const;
    void paintField(platform::Canvas &canvas, const Board2048Geometry &geometry, int column,
                    int row) const;
};
