#pragma once

#include "platform/Canvas.h"

#include <QPoint>
#include <QStringList>

// The tilt maze: a board with thin walls between cells and a ball that rolls in the tilted
// direction until a wall or the edge stops it, shown half a cell per animation tick.
// Plain logic; the window owns one, runs the animation timer and shows the pictures.

enum class TiltDirection { Left = 0, Right = 1, Up = 2, Down = 3 };

// The pixel edges of one cell; right and bottom are the next cell's left and top.
struct VierCellEdges {
    int left;
    int top;
    int right;
    int bottom;
};

// Cell size and origin for a paint box of a given size. Both divisions use the row count.
struct VierGeometry {
    VierGeometry(int width, int height, int cols, int rows);

    VierCellEdges cell(int col, int row) const;
    // Edges of a cell at a fractional position, rounded to whole pixels.
    VierCellEdges cellAt(double col, double row) const;

    int CellSize;
    int originX;
    int originY;
};

class VierGame {
public:
    // WallRight and WallBelow reach one cell beyond the largest board the level text can give.
    static constexpr int MaxSize = 12;

    // Reads sizes, start, goal and walls; the ball goes to the start, the count to 0, any roll is
    // dropped and tilts are accepted again.
    // Raises platform::DataError for a maze whose ball starts on its goal.
    void load(const QStringList &lines);

    // One tilt: ignored (false) unless playing and no roll is running. Counts the move, also
    // when the ball cannot move, and starts the roll.
    bool tilt(TiltDirection direction);
    // Advances the roll by half a cell; true when it has passed the target, the ball then
    // standing on the target.
    bool advanceRoll();
    bool atGoal() const { return BallX == GoalX && BallY == GoalY; }
    // Where a tilt from the ball's cell would stop.
    QPoint rollTarget(TiltDirection direction) const;

    VierGeometry geometry(int width, int height) const { return {width, height, Cols, Rows}; }
    // The board without the ball.
    void feldzeichnen(platform::Canvas &canvas) const;
    // Board and ball on its cell.
    void paint(platform::Canvas &canvas) const;
    // Board and ball at the roll's current position.
    void paintRollFrame(platform::Canvas &canvas) const;

    int Cols = 0;
    int Rows = 0;
    bool WallRight[MaxSize + 1][MaxSize + 1] = {};
    bool WallBelow[MaxSize + 1][MaxSize + 1] = {};
    int BallX = 1;
    int BallY = 1;
    int GoalX = 1;
    int GoalY = 1;
    int Moves = 0;
    bool Playing = false;
    bool Rolling = false;
    double RollX = 0;
    double RollY = 0;
    int RollTargetX = 0;
    int RollTargetY = 0;
    TiltDirection RollDir = TiltDirection::Left;

private:
    void drawBall(platform::Canvas &canvas, const VierCellEdges &edges) const;
};
