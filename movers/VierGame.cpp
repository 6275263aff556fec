/*
 * Implements the tilt maze: load parses a size line, a start and goal line, then one line per row
 * and one per column whose digits place walls. tilt asks rollTarget where the ball stops and
 * starts a roll. advanceRoll, called once per timer tick by the window, moves the roll half a cell
 * until it has passed the target. Geometry comes from the canvas size on each paint, and
 * feldzeichnen draws grid, walls, frame and goal before the ball goes on top.
 */
#include "movers/VierGame.h"

#include "platform/Resources.h"

#include "platform/Conversions.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

const QColor GridGrey(192, 192, 192);
const QColor BallRed(255, 0, 0);
const QColor GoalYellow(255, 255, 0);

QString lineAt(const QStringList &lines, int index) {
    return index < lines.size() ? lines[index] : QString();
}

// "a,b" as two numbers, each kept within 1..limit so that every lookup stays on the board.
QPoint pairOf(const QString &text, int limitX, int limitY) {
    const QStringList parts = text.split(',');
    // Whatever number is read is then clamped, so 20 with a limit of 12 becomes 12 and 0 becomes
    // 1.
    const int x = platform::strToIntDef(parts.value(0).trimmed(), 1);
    const int y = platform::strToIntDef(parts.value(1).trimmed(), 1);
    return {std::clamp(x, 1, limitX), std::clamp(y, 1, limitY)};
}

} // namespace

VierGeometry::VierGeometry(int width, int height, int cols, int rows)
    : CellSize(std::min((height - 60) / (rows + 1), (width - 60) / (rows + 1))),
      originX((width - cols * CellSize) / 2), originY((height - rows * CellSize) / 2) {}

VierCellEdges VierGeometry::cell(int col, int row) const {
    return {originX + (col - 1) * CellSize, originY + (row - 1) * CellSize,
            originX + col * CellSize, originY + row * CellSize};
}

VierCellEdges VierGeometry::cellAt(double col, double row) const {
    // lrint rounds to the nearest pixel: with 48-pixel cells and origin 57, column 2.5 gives left
    // 129.
    const int left = static_cast<int>(std::lrint(originX + (col - 1) * CellSize));
    const int top = static_cast<int>(std::lrint(originY + (row - 1) * CellSize));
    return {left, top, left + CellSize, top + CellSize};
}

void VierGame::load(const QStringList &lines) {
    const QPoint size = pairOf(lineAt(lines, 0), MaxSize, MaxSize);
    Cols = size.x();
    Rows = size.y();
    const QStringList cells = lineAt(lines, 1).split(':');
    const QPoint start = pairOf(cells.value(0), Cols, Rows);
    const QPoint goal = pairOf(cells.value(1), Cols, Rows);
    std::memset(WallRight, 0, sizeof WallRight);
    std::memset(WallBelow, 0, sizeof WallBelow);
    for (int row = 1; row <= Rows; ++row)
        for (const QChar ch : lineAt(lines, 1 + row))
            if (ch >= '1' && ch <= '9')
                WallRight[ch.digitValue()][row] = true;
    for (int col = 1; col <= Cols; ++col)
        for (const QChar ch : lineAt(lines, 1 + Rows + col))
            if (ch >= '1' && ch <= '9')
                WallBelow[col][ch.digitValue()] = true;
    BallX = start.x();
    BallY = start.y();
    GoalX = goal.x();
    GoalY = goal.y();
    Moves = 0;
    Rolling = false;
    Playing = true;
    if (atGoal())
        throw platform::DataError(QStringLiteral("Die Kugel liegt schon am Ziel."));
}

QPoint VierGame::rollTarget(TiltDirection direction) const {
    int x = BallX;
    int y = BallY;
    switch (direction) {
    case TiltDirection::Right:
        while (!WallRight[x][y] && x < Cols)
            ++x;
        break;
    case TiltDirection::Left:
        // Index 0 of the wall arrays is never set, so at column 1 the wall test passes and only x
        // > 1 stops the ball; Up works the same way with row 0.
        while (!WallRight[x - 1][y] && x > 1)
            --x;
        break;
    case TiltDirection::Down:
        while (!WallBelow[x][y] && y < Rows)
            ++y;
        break;
    case TiltDirection::Up:
        while (!WallBelow[x][y - 1] && y > 1)
            --y;
        break;
    }
    return {x, y};
}

bool VierGame::tilt(TiltDirection direction) {
    if (!Playing || Rolling)
        return false;
    // Counted before the target is known, so a tilt against a wall counts too, and its roll ends
    // on the first advanceRoll.
    ++Moves;
    const QPoint target = rollTarget(direction);
    RollX = BallX;
    RollY = BallY;
    RollTargetX = target.x();
    RollTargetY = target.y();
    RollDir = direction;
    Rolling = true;
    return true;
}

bool VierGame::advanceRoll() {
    bool over = false;
    switch (RollDir) {
    case TiltDirection::Left:
        RollX -= 0.5;
        // The roll is over only once it is half a cell past the target, so the window's last roll
        // frame shows the ball on the target: rolling right from 2 to 5, RollX goes 2.5, 3, ... 5,
        // 5.5, and the seventh call ends it.
        over = RollTargetX > RollX;
        break;
    case TiltDirection::Right:
        RollX += 0.5;
        over = RollTargetX < RollX;
        break;
    case TiltDirection::Up:
        RollY -= 0.5;
        over = RollTargetY > RollY;
        break;
    case TiltDirection::Down:
        RollY += 0.5;
        over = RollTargetY < RollY;
        break;
    }
    if (over) {
        Rolling = false;
        BallX = RollTargetX;
        BallY = RollTargetY;
    }
    return over;
}

void VierGame::feldzeichnen(platform::Canvas &canvas) const {
    const VierGeometry geo = geometry(canvas.width(), canvas.height());
    const int s = geo.CellSize;
    const int ox = geo.originX;
    const int oy = geo.originY;
    canvas.fill(Qt::white);

    canvas.setPenStyle(platform::PenStyle::Solid);
    canvas.setPenColor(GridGrey);
    canvas.setPenWidth(1);
    canvas.setBrushStyle(platform::BrushStyle::Solid);
    canvas.setBrushColor(Qt::white);
    for (int row = 1; row <= Rows; ++row)
        for (int col = 1; col <= Cols; ++col) {
            const VierCellEdges e = geo.cell(col, row);
            canvas.rectangle(e.left, e.top, e.right + 1, e.bottom + 1);
        }

    canvas.setPenColor(Qt::black);
    canvas.setPenWidth(4);
    for (int col = 1; col <= Cols; ++col)
        for (int row = 1; row <= Rows; ++row)
            if (WallRight[col][row]) {
                canvas.moveTo(ox + col * s, oy + (row - 1) * s);
                canvas.lineTo(ox + col * s, oy + row * s);
            }
    canvas.setBrushStyle(platform::BrushStyle::Clear);
    canvas.rectangle(ox, oy, ox + Cols * s + 2, oy + Rows * s + 2);
    for (int row = 1; row <= Rows; ++row)
        for (int col = 1; col <= Cols; ++col)
            if (WallBelow[col][row]) {
                canvas.moveTo(ox + (col - 1) * s, oy + row * s);
                canvas.lineTo(ox + col * s, oy + row * s);
            }

    canvas.setPenColor(BallRed);
    canvas.setPenWidth(2);
    canvas.setBrushStyle(platform::BrushStyle::Solid);
    canvas.setBrushColor(GoalYellow);
    const VierCellEdges goal = geo.cell(GoalX, GoalY);
    // The goal ellipse is inset about 6 pixels and the ball about 10, so a ball on the goal leaves
    // a yellow ring around it.
    canvas.ellipse(goal.left + 6, goal.top + 6, goal.right - 5, goal.bottom - 5);
}

void VierGame::drawBall(platform::Canvas &canvas, const VierCellEdges &edges) const {
    canvas.setPenStyle(platform::PenStyle::Solid);
    canvas.setPenColor(BallRed);
    canvas.setPenWidth(1);
    canvas.setBrushStyle(platform::BrushStyle::Solid);
    canvas.setBrushColor(BallRed);
    canvas.ellipse(edges.left + 10, edges.top + 10, edges.right - 9, edges.bottom - 9);
}

void VierGame::paint(platform::Canvas &canvas) const {
    feldzeichnen(canvas);
    drawBall(canvas, geometry(canvas.width(), canvas.height()).cell(BallX, BallY));
}

void VierGame::paintRollFrame(platform::Canvas &canvas) const {
    feldzeichnen(canvas);
    drawBall(canvas, geometry(canvas.width(), canvas.height()).cellAt(RollX, RollY));
}
