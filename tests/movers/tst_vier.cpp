/*
 * Checks the tilt maze in three ways: the walls read from the vier_level resource, where a tilt
 * stops the ball and how many animation ticks a roll takes, and the window that drives the game
 * with arrow keys. The game tests load a VierGame and place the ball by setting BallX and BallY.
 * They then call tilt and step advanceRoll until it reports that the roll has finished. The window
 * tests send key clicks to a TfrmVier and wait for its Timer1 to stop; the number of timer
 * timeouts for a roll matches the game's tick count. Cells and wall arrays are indexed from 1.
 */
#include "movers/U_Vier.h"
#include "movers/VierGame.h"
#include "platform/Resources.h"
#include "tests/support/TestSupport.h"

#include <QSignalSpy>

namespace {

// Each test builds its own game from the shipped level, so moves made in one test never carry over
// to the next.
VierGame loadedGame() {
    VierGame game;
    game.load(platform::loadResourceLines(QStringLiteral("vier_level")));
    return game;
}

// Runs a roll to its end and returns the number of animation ticks it took.
int ticksOfRoll(VierGame &game) {
    // Starts at 1 because the call that returns true is itself a tick. A blocked tilt therefore
    // takes exactly one tick, and a roll of n cells takes 2n+1, e.g. 4 cells give 9.
    int ticks = 1;
    while (!game.advanceRoll())
        ++ticks;
    return ticks;
}

// Lists, in ascending order, the 1-based columns of the given row whose cell has a wall on its
// right side; levelWalls compares these lists with the expected layout.
QList<int> rightWallsOfRow(const VierGame &game, int row) {
    QList<int> cols;
    for (int col = 1; col <= game.Cols; ++col)
        if (game.WallRight[col][row])
            cols << col;
    return cols;
}

// Lists, in ascending order, the 1-based rows of the given column whose cell has a wall below it.
QList<int> wallsBelowInColumn(const VierGame &game, int col) {
    QList<int> rows;
    for (int row = 1; row <= game.Rows; ++row)
        if (game.WallBelow[col][row])
            rows << row;
    return rows;
}

} // namespace

class TestVier : public QObject {
    Q_OBJECT
private slots:
    void levelWalls();
    void stoppingRules_data();
    void stoppingRules();
    void rollTakesTwoTicksPerCellPlusOne_data();
    void rollTakesTwoTicksPerCellPlusOne();
    void tiltDuringRollIsIgnored();
    void storedSolutionReachesGoal();
    void windowSolvedByArrowKeys();
    void windowIgnoresKeysWhileRollingAndRestartsOnEnter();
    void windowArrowKeysWorkWhateverHasFocus();
    void closingStopsTheRoll();
    void mazeStartingOnItsGoalIsRefused_data();
    void mazeStartingOnItsGoalIsRefused();
};

// The expected lists are per row (columns with a wall to their right) and per column (rows with a
// wall below). Column 10 and row 10 never appear in them, yet the ball still stops at the outer
// edge, as the edge rows of stoppingRules show.
void TestVier::levelWalls() {
    const VierGame game = loadedGame();
    QCOMPARE(game.Cols, 10);
    QCOMPARE(game.Rows, 10);
    QCOMPARE(QPoint(game.BallX, game.BallY), QPoint(1, 1));
    QCOMPARE(QPoint(game.GoalX, game.GoalY), QPoint(10, 10));
    const QList<QList<int>> rows = {{1, 2, 5, 7}, {1},    {4, 5, 8},    {2},    {5, 8},
                                    {5},          {6, 9}, {2, 5, 6, 9}, {1, 8}, {4, 5, 6, 7, 9}};
    const QList<QList<int>> cols = {{5, 7}, {},     {2, 5, 6, 7}, {8}, {5},
                                    {5},    {4, 7}, {1, 5, 6},    {},  {}};
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(rightWallsOfRow(game, i + 1), rows[i]);
        QCOMPARE(wallsBelowInColumn(game, i + 1), cols[i]);
    }
}

void TestVier::stoppingRules_data() {
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QPoint>("to");
    // Directions travel through the data rows as int and are turned back into TiltDirection in
    // stoppingRules.
    const int left = int(TiltDirection::Left), right = int(TiltDirection::Right);
    const int up = int(TiltDirection::Up), down = int(TiltDirection::Down);
    QTest::newRow("up against the top edge") << QPoint(1, 1) << up << QPoint(1, 1);
    QTest::newRow("left against the left edge") << QPoint(1, 1) << left << QPoint(1, 1);
    // Row 1 has a wall right of column 1, so the ball cannot leave (1,1) to the right; the tilt
    // still counts as a move.
    QTest::newRow("right against a wall at once") << QPoint(1, 1) << right << QPoint(1, 1);
    QTest::newRow("down to a wall below") << QPoint(1, 1) << down << QPoint(1, 5);
    QTest::newRow("right to a wall") << QPoint(1, 5) << right << QPoint(5, 5);
    QTest::newRow("up to the edge") << QPoint(5, 5) << up << QPoint(5, 1);
    // A leftward move is blocked by the wall stored on the right of the neighbour. Row 1 has walls
    // right of columns 2 and 5: the one at 5 belongs to the start cell and does not hinder, the
    // one at 2 stops the ball in column 3.
    QTest::newRow("left to the wall right of column 2") << QPoint(5, 1) << left << QPoint(3, 1);
    QTest::newRow("down to the wall below row 2") << QPoint(3, 1) << down << QPoint(3, 2);
    QTest::newRow("right to the right edge") << QPoint(3, 2) << right << QPoint(10, 2);
    QTest::newRow("down to the bottom edge") << QPoint(10, 2) << down << QPoint(10, 10);
    // An upward move is blocked by the wall below the row above. Column 8 has walls below rows 1,
    // 5 and 6: the one below row 5 is behind the ball, and the one below row 1 stops it at row 2.
    QTest::newRow("up stopped by the wall below the row above")
        << QPoint(8, 5) << up << QPoint(8, 2);
    // Row 6 has a wall right of column 5, which is the left side of cell (6,6), so the ball does
    // not move.
    QTest::newRow("left stopped by the wall of the cell itself")
        << QPoint(6, 6) << left << QPoint(6, 6);
}

void TestVier::stoppingRules() {
    QFETCH(QPoint, from);
    QFETCH(int, direction);
    QFETCH(QPoint, to);
    VierGame game = loadedGame();
    game.BallX = from.x();
    game.BallY = from.y();
    // tilt returns true and fixes RollTarget before any tick runs, even when the target equals the
    // start.
    QVERIFY(game.tilt(TiltDirection(direction)));
    QCOMPARE(QPoint(game.RollTargetX, game.RollTargetY), to);
    ticksOfRoll(game);
    QCOMPARE(QPoint(game.BallX, game.BallY), to);
    // A blocked tilt counts as a move like any other.
    QCOMPARE(game.Moves, 1);
}

void TestVier::rollTakesTwoTicksPerCellPlusOne_data() {
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("ticks");
    // Each cell costs two ticks and the roll one final tick: 4 cells give 9, 2 give 5, 7 give 15,
    // and no cell gives 1.
    QTest::newRow("blocked") << QPoint(1, 1) << int(TiltDirection::Up) << 1;
    QTest::newRow("down 4") << QPoint(1, 1) << int(TiltDirection::Down) << 9;
    QTest::newRow("right 4") << QPoint(1, 5) << int(TiltDirection::Right) << 9;
    QTest::newRow("up 4") << QPoint(5, 5) << int(TiltDirection::Up) << 9;
    QTest::newRow("left 2") << QPoint(5, 1) << int(TiltDirection::Left) << 5;
    QTest::newRow("right 7") << QPoint(3, 2) << int(TiltDirection::Right) << 15;
}

void TestVier::rollTakesTwoTicksPerCellPlusOne() {
    QFETCH(QPoint, from);
    QFETCH(int, direction);
    QFETCH(int, ticks);
    VierGame game = loadedGame();
    game.BallX = from.x();
    game.BallY = from.y();
    game.tilt(TiltDirection(direction));
    QCOMPARE(ticksOfRoll(game), ticks);
    QVERIFY(!game.Rolling);
}

void TestVier::tiltDuringRollIsIgnored() {
    VierGame game = loadedGame();
    QVERIFY(game.tilt(TiltDirection::Down));
    // The roll position starts on the ball's cell and moves half a cell per tick, which is why a
    // cell costs two ticks.
    QCOMPARE(QPointF(game.RollX, game.RollY), QPointF(1, 1));
    game.advanceRoll();
    QCOMPARE(QPointF(game.RollX, game.RollY), QPointF(1, 1.5));
    // While a roll runs, tilt returns false and leaves Moves and RollDir untouched, so the ball
    // still ends at the target of the first tilt.
    QVERIFY(!game.tilt(TiltDirection::Right));
    QCOMPARE(game.Moves, 1);
    QCOMPARE(game.RollDir, TiltDirection::Down);
    ticksOfRoll(game);
    QCOMPARE(QPoint(game.BallX, game.BallY), QPoint(1, 5));
}

void TestVier::storedSolutionReachesGoal() {
    VierGame game = loadedGame();
    const QList<TiltDirection> solution = {
        TiltDirection::Down, TiltDirection::Right, TiltDirection::Up,  TiltDirection::Left,
        TiltDirection::Down, TiltDirection::Right, TiltDirection::Down};
    // Each stop is where the matching tilt must end; the path from (1,1) to the goal at (10,10)
    // takes 7 moves.
    const QList<QPoint> stops = {{1, 5}, {5, 5}, {5, 1}, {3, 1}, {3, 2}, {10, 2}, {10, 10}};
    for (int i = 0; i < solution.size(); ++i) {
        // Checked before every tilt, so the goal is reached only by the last move.
        QVERIFY(!game.atGoal());
        QVERIFY(game.tilt(solution[i]));
        ticksOfRoll(game);
        QCOMPARE(QPoint(game.BallX, game.BallY), stops[i]);
    }
    QVERIFY(game.atGoal());
    QCOMPARE(game.Moves, 7);
}

void TestVier::windowSolvedByArrowKeys() {
    TfrmVier form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(form.windowTitle().endsWith(QStringLiteral(" - ")), true);
    // A precise timer keeps millisecond accuracy, so the pacing of the roll animation is not
    // coarsened.
    QCOMPARE(form.Timer1->timerType(), Qt::PreciseTimer);
    const QList<Qt::Key> keys = {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up,  Qt::Key_Left,
                                 Qt::Key_Down, Qt::Key_Right, Qt::Key_Down};
    for (int i = 0; i < keys.size(); ++i) {
        // The label shows the move count before each key, counting up from 0.
        QCOMPARE(form.Label1->text(), QStringLiteral("Züge %1").arg(i));
        QTest::keyClick(&form, keys[i]);
        // The key starts the timer at once. QTRY_VERIFY then runs the event loop until the roll
        // has finished, so the next key is never sent mid-roll.
        QVERIFY(form.Timer1->isActive());
        QTRY_VERIFY(!form.Timer1->isActive());
    }
    QCOMPARE(form.Label1->text(), QStringLiteral("Züge 7"));
    // Reaching the goal closes the task with mrOk, sets the result message and stops play.
    QCOMPARE(form.modalResult(), int(TTaskForm::mrOk));
    QCOMPARE(form.ResultMessage, QStringLiteral("Gratulation! Du hast die Aufgabe gelöst!"));
    QVERIFY(!form.Game.Playing);
}

void TestVier::windowIgnoresKeysWhileRollingAndRestartsOnEnter() {
    TfrmVier form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Counts the timer ticks of the one roll so they can be matched against the game's 2n+1 rule.
    QSignalSpy ticks(form.Timer1, &QTimer::timeout);
    QTest::keyClick(&form, Qt::Key_Down);
    // Sent while the first roll is still running, so it must be dropped rather than queued: Moves
    // stays 1.
    QTest::keyClick(&form, Qt::Key_Right);
    QCOMPARE(form.Game.Moves, 1);
    QTRY_VERIFY(!form.Timer1->isActive());
    // Down from (1,1) rolls 4 cells, so 2*4+1 = 9 ticks.
    QCOMPARE(ticks.count(), 9);
    QCOMPARE(QPoint(form.Game.BallX, form.Game.BallY), QPoint(1, 5));
    QCOMPARE(form.Label1->text(), QStringLiteral("Züge 1"));

    // Enter in the middle of a roll restarts, and the dropped roll does not move the ball.
    QTest::keyClick(&form, Qt::Key_Right);
    QVERIFY(form.Timer1->isActive());
    // Return stops the timer at once and resets the game to its start.
    QTest::keyClick(&form, Qt::Key_Return);
    QVERIFY(!form.Timer1->isActive());
    // Gives any pending tick time to arrive, showing that the dropped roll no longer moves the
    // ball.
    QTest::qWait(50);
    QCOMPARE(QPoint(form.Game.BallX, form.Game.BallY), QPoint(1, 1));
    QCOMPARE(form.Game.Moves, 0);
    QCOMPARE(form.Label1->text(), QStringLiteral("Züge 0"));
    // A restart does not end the task.
    QCOMPARE(form.modalResult(), int(TTaskForm::mrNone));
}

void TestVier::windowArrowKeysWorkWhateverHasFocus() {
    TfrmVier form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_Down);
    QTRY_VERIFY(!form.Timer1->isActive());
    // The key goes to the memo, yet the form still tilts the ball.
    form.Memo1->setFocus();
    QTest::keyClick(form.Memo1, Qt::Key_Right);
    QTRY_VERIFY(!form.Timer1->isActive());
    QCOMPARE(QPoint(form.Game.BallX, form.Game.BallY), QPoint(5, 5));
    QCOMPARE(form.Game.Moves, 2);
    // The ball's picture follows: red in the middle of cell (5,5).
    const VierCellEdges cell =
        form.Game.geometry(TfrmVier::PaintWidth, TfrmVier::PaintHeight).cell(5, 5);
    const QPoint centre((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
    QCOMPARE(form.Pb1->shown().pixelColor(centre), QColor(255, 0, 0));
    QCOMPARE(form.Pb1->shown().pixelColor(centre - QPoint(4 * 39, 4 * 39)), QColor(Qt::white));
}

void TestVier::closingStopsTheRoll() {
    TfrmVier form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_Down);
    QVERIFY(form.Timer1->isActive());
    // Closing mid-roll must stop the timer so that no tick runs after the form is closed, and
    // reports mrCancel.
    form.close();
    QVERIFY(!form.Timer1->isActive());
    QCOMPARE(form.modalResult(), int(TTaskForm::mrCancel));
}

ADVENT_TEST_MAIN(TestVier)
void TestVier::mazeStartingOnItsGoalIsRefused_data() {
    QTest::addColumn<QStringList>("level");
    QTest::newRow("start on goal") << QStringList{"2,2", "2,1:2,1", "", "", "", ""};
    QTest::newRow("defaults only") << QStringList{};
}

void TestVier::mazeStartingOnItsGoalIsRefused() {
    QFETCH(QStringList, level);
    VierGame game;
    QVERIFY_THROWS_EXCEPTION(platform::DataError, game.load(level));
}

#include "tst_vier.moc"
