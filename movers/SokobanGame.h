#pragma once

#include "platform/Canvas.h"

#include <QImage>
#include <QRect>
#include <QStringList>
#include <array>

// The four tiles of the store, 32 x 32: wall, box, and the elf on floor and on a marked place
// (the elf tiles have a white ground; they are combined with what lies below by AND).
struct SokobanTiles {
    static SokobanTiles load();

    QImage WallBmp;
    QImage BoxBmp;
    QImage ElfBmp;
    QImage ElfOnMarkBmp;
};

// The warehouse: the elf pushes boxes onto the marked places; the last five steps can be taken
// back. Plain logic: the window owns one, feeds it the arrow keys and shows its picture.
class SokobanGame {
public:
    static constexpr int RowCount = 18; // rows 1..16 play, 0 and 17 stay wall
    static constexpr int ColCount = 25; // columns 1..23 play, 0 and 24 stay wall
    static constexpr int UndoDepth = 5;
    static constexpr int TileSize = 34;
    static constexpr int PaintWidth = 576;
    static constexpr int PaintHeight = 599;

    using Map = std::array<std::array<char, ColCount>, RowCount>;

    SokobanGame();

    // Starts the level afresh from its text: boxes, marks and the elf, centred vertically,
    // with an empty undo stack.
    // Raises platform::DataError for a level that cannot be played: no elf, no marked places,
    // or fewer boxes than places.
    void load(const QStringList &lines);
    // One step of the elf by (dr, dc), pushing at most one box; false when blocked (then
    // nothing changes and no snapshot is taken).
    bool step(int dr, int dc);
    // Takes back one step; false when there is none.
    bool PopUndo();
    // Every marked place holds a box.
    bool test() const;

    // The tile of a cell (row, column), its corner at 34 pixels per row and column.
    static QRect cellRect(int row, int col);
    void paint(platform::Canvas &canvas, const SokobanTiles &tiles) const;

    Map Board;
    Map Targets;
    std::array<Map, UndoDepth> UndoStack{}; // [0] the most recent snapshot
    int UndoCount = 0;
    bool Playing = false;
    int PlayerRow = 0; // 0 while the board holds no elf
    int PlayerCol = 0;

private:
    void PushUndo();
    void centreRows(int levelRows, bool endMet);
    void validate() const;
    void locatePlayer();
    char floorAt(int row, int col) const;
};
