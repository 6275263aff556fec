#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <array>

namespace platform {
class Canvas;
}

// Where the squares lie: 48-pixel squares, the board centred in the paint box. Painting and
// the mouse both use it.
struct SpringerGeometry {
    static constexpr int SquareSize = 48;

    SpringerGeometry(int width, int height, int cols, int rows);

    int Left; // ox
    int Top;  // oy
    int Cols;
    int Rows;

    // Column c and row r count from 1, row 1 at the top.
    QRect squareRect(int c, int r) const;
    // The square (c, r) under a point; may lie off the board.
    QPoint squareAt(int x, int y) const;
};

// The knight's tour on an 8 x 5 board: the first square is free, every further one a knight's
// move from the last and not yet visited. Candidates are marked -1, visited squares carry
// their move number; clicking a number takes the tour back to the move before it.
class SpringerBoard {
public:
    static constexpr int Candidate = -1;
    static constexpr int Free = 0;

    // Indexed [column][row]; columns 1..Cols and rows 1..Rows are the board, the rest stays
    // untouched so that neighbour lookups never leave the array.
    std::array<std::array<int, 18>, 21> Feld{};
    int Cols = 8;
    int Rows = 5;
    int Step = 0; // number of the last move made

    // An empty tour: every square is a candidate.
    void reset();
    // A click on a square: sets the knight on a candidate, takes the tour back to before a
    // numbered square. Returns false for a square off the board, where nothing happens.
    bool click(const QPoint &square);
    bool onBoard(int c, int r) const { return c >= 1 && c <= Cols && r >= 1 && r <= Rows; }
    // Knight's moves from (c, r) to squares of the board not yet visited.
    int onwardCount(int c, int r) const;
    bool isSolved() const { return Step == Cols * Rows; }

    // What a square shows, in words: "Springer, Zug 12" where the knight stands, "Zug 3" on a
    // square passed, "möglicher Zug, 5 Folgezüge" on a red disc, "leer" on a free square.
    QString squareContent(const QPoint &square) const;
    // The square's name in the board's own labels: column letter, row number ("A5" top left).
    QString squareLabel(const QPoint &square) const;

    void paint(platform::Canvas &canvas, const SpringerGeometry &geometry) const;

private:
    void setKnight(int c, int r);
    void takeBackTo(int n);
    void clearCandidatesAndMovesFrom(int n);
    void markCandidatesFrom(int c, int r);
    void fillBoard(int value);
    void paintGrid(platform::Canvas &canvas, const SpringerGeometry &geometry) const;
    void paintLabels(platform::Canvas &canvas, const SpringerGeometry &geometry) const;
    void paintSquares(platform::Canvas &canvas, const SpringerGeometry &geometry) const;
};
