/*
 * Tests the digger game at three levels: DiggerGame's rules on small fixture mines and the
 * built-in level, DiggerView's painting onto a canvas, and the TfrmDigger window driven by its two
 * timers and by key states. Fixtures are rows of cell characters padded with wall, loaded by
 * startGame and read back by boardRows so that whole boards compare at once; frameIntact checks
 * after the rules that nothing was written outside the field. The game takes its countdown from
 * the platform clock, which initTestCase fixes and tests move by hand, and reads arrows from the
 * shared key state, which init clears before each test. A fixed solution string is replayed both
 * through the logic alone, on the timers' schedule at any tick phase, and through real key events
 * on the window.
 */
#include "movers/DiggerGame.h"
#include "movers/DiggerKeys.h"
#include "movers/DiggerView.h"
#include "movers/U_Digger.h"
#include "platform/Clock.h"
#include "platform/KeyState.h"
#include "platform/Resources.h"
#include "tests/support/TestSupport.h"

#include <QDateTime>

namespace {

using Step = DiggerGame::StepResult;

// Found by calculation, 403 steps: one character per keyboard poll, L/R/U/D the arrow key held, '-'
// none.
const QString Solution = QStringLiteral(
    "LLLRRRLLLRRRLLLRRRLDDRLLULLLR---DLL---LULLDLLLLLLL------RRRRRRRURRDLLLLLLLLL------RRRRRRRRR"
    "RURRDLLLLLLLLLLLL------RRRRRRRRRRRUUUUDL--------RDRDDLLLLLLLLLLLL------RRRRRRRRRRRRURRDLLLL"
    "LLLLLLLLLL------UUURU-DR----L--------RU-DR----LL--------RRU-DR----LLL--------RRRU-DR----LLLL"
    "--------RRRRUDR----LLLLL--------RRRRRRRRRRDDDLLLLLLLLLDDDDDDLLLRRLULRLDRRRRRUUUUULLDUURRRRRR"
    "RRRUUULLLLLU-DR----LLLLLL--------RRRRRRU-DR----LLLLLLL--------RRRRRRRU-DR----LLLLLLLL------"
    "--RRRRRRRRU-DR----LLLLLLLLL--------RRRRRRRRRUDR----LLLLLLLLLL--------DDDL--------RRDDDDDLLDR"
    "LLURRRUUUURRRURRRDDDLUURRRRRRRRRUU");

// The text the window must leave in ResultMessage after a win; windowReplaysSolutionByKeys
// compares against it.
const QString WinText = QStringLiteral("Gratulation! Der Wichtel erreichte das Ziel!");

// A fixture mine: the given rows from the top, every cell not given is wall.
QStringList padded(const QStringList &rows) {
    // Each row is filled up to the field width with 'm' and missing rows are all 'm', e.g. {"xm"}
    // gives "xm" followed by walls, then rows of walls only. leftJustified does not cut, so a row
    // longer than the field stays longer.
    QStringList full;
    for (int row = 0; row < DiggerGame::FieldRows; ++row)
        full << (row < rows.size() ? rows[row] : QString())
                    .leftJustified(DiggerGame::FieldColumns, QLatin1Char('m'));
    return full;
}

void startGame(DiggerGame &game, const QStringList &rows) {
    // stufeein loads the rows so that string index c of row r lands in Board[c + 1][r + 1]; the
    // scan then points PlayerX/PlayerY at the elf. With several elves the last in column-major
    // order wins, and with none the position stays as stufeein left it.
    game.stufeein(padded(rows));
    for (int column = 1; column <= DiggerGame::FieldColumns; ++column) {
        for (int row = 1; row <= DiggerGame::FieldRows; ++row) {
            if (game.Board[column][row] == DiggerGame::Elf) {
                game.PlayerX = column;
                game.PlayerY = row;
            }
        }
    }
}

QStringList boardRows(const DiggerGame &game) {
    // Reads the field back in the orientation padded() produces, so a test can compare the whole
    // board against padded(after) in one QCOMPARE.
    QStringList rows;
    for (int row = 1; row <= DiggerGame::FieldRows; ++row) {
        QString line;
        for (int column = 1; column <= DiggerGame::FieldColumns; ++column)
            line += QLatin1Char(game.Board[column][row]);
        rows << line;
    }
    return rows;
}

bool frameIntact(const DiggerGame &game) {
    // Walks the whole array, border included: every cell outside the field must still hold 0, so a
    // blast or roll that wrote past the edge shows up here.
    for (int column = 0; column < DiggerGame::ArrayColumns; ++column)
        for (int row = 0; row < DiggerGame::ArrayRows; ++row)
            if (!DiggerGame::insideField(column, row) && game.Board[column][row] != 0)
                return false;
    return true;
}

ArrowStep stepOf(QChar move) {
    // Any character other than L, R and U means down; callers skip '-' before calling.
    switch (move.toLatin1()) {
    case 'L':
        return {-1, 0};
    case 'R':
        return {1, 0};
    case 'U':
        return {0, -1};
    default:
        return {0, 1};
    }
}

// won is set only by a step that reaches the exit; polls counts every solution character consumed,
// waits included; ms is the simulated time of the last event handled.
struct Replay {
    bool won = false;
    int polls = 0;
    std::int64_t ms = 0;
    int collected = 0;
};

// Drives the level like the two timers: ticks at phase + 50 k ms, polls at 70 k ms, a tick
// first when both fall on the same millisecond. Each tick is followed by its frame.
Replay replayThroughLogic(const QString &moves, int tickPhase) {
    DiggerGame game;
    game.stufeein(DiggerGame::builtInLevel());
    std::int64_t now = 0;
    // Tick k falls at 50 k + phase and poll k at 70 k; e.g. phase -10 puts ticks at 40, 90, 140
    // against polls at 70, 140, 210, and at 140 the tick goes first.
    std::int64_t nextTick = TfrmDigger::TickMs + tickPhase;
    std::int64_t nextPoll = TfrmDigger::PollMs;
    Replay replay;
    while (replay.polls < moves.size()) {
        const bool tickFirst = nextTick <= nextPoll;
        const std::int64_t at = tickFirst ? nextTick : nextPoll;
        // The game takes its countdown from the platform clock since stufeein, so the clock moves
        // by the gap to each event before that event runs.
        platform::clock::advanceMs(at - now);
        now = at;
        if (tickFirst) {
            game.tick();
            // After every tick the exit may open; once freezeIfOver reports a crush or a time out,
            // the replay ends with won false.
            game.openExitWhenComplete();
            if (game.freezeIfOver())
                break;
            nextTick += TfrmDigger::TickMs;
            continue;
        }
        // Every poll consumes a character, even a wait or one that comes after the game has
        // stopped, so polls keeps pace with the solution.
        const QChar move = moves[replay.polls++];
        nextPoll += TfrmDigger::PollMs;
        if (move == QLatin1Char('-') || !game.Playing)
            continue;
        const ArrowStep step = stepOf(move);
        if (game.test(step.dx, step.dy) == Step::ReachedExit) {
            replay.won = true;
            break;
        }
    }
    replay.ms = now;
    replay.collected = game.Collected;
    return replay;
}

// Holds exactly the arrow key of a move, through real key events and the key-state filter.
void holdArrowFor(QWidget &window, QChar move, QChar previous) {
    // An unchanged move keeps the key held with no events; otherwise the old arrow is released
    // before the new one is pressed, so only one arrow is held at a time. A character for which
    // arrowKey gives Key_unknown sends nothing.
    if (move == previous)
        return;
    if (arrowKey(previous) != Qt::Key_unknown)
        QTest::keyRelease(&window, arrowKey(previous));
    if (arrowKey(move) != Qt::Key_unknown)
        QTest::keyPress(&window, arrowKey(move));
}

bool sameTile(const QImage &picture, QPoint at, const QImage &tile) {
    // QImage equality also compares formats, so the crop is converted to RGB32 and callers pass
    // tiles already converted.
    return picture.copy(QRect(at, tile.size())).convertToFormat(QImage::Format_RGB32) == tile;
}

bool hasColour(const QImage &picture, const QRect &area, QRgb colour) {
    // Both edges of the rectangle are included; used to find text pixels in the Navy colour.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (picture.pixel(x, y) == colour)
                return true;
    return false;
}

const QRgb Navy = qRgb(0, 0, 128);

} // namespace

class TestDigger : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void levelHasItsPieces();
    void tickRules_data();
    void tickRules();
    void oneActorPerRowAndStartColumns();
    void converterAtColumnTwoFeedsTheBottom();
    void leavingTheStartConvertsOntoTheExit();
    void steps_data();
    void steps();
    void blastAtTheEdgeStaysInsideTheArray_data();
    void blastAtTheEdgeStaysInsideTheArray();
    void frameStaysAnObstacleAfterBlast();
    void exitOpensAtTheFrameAfterTheLastDiamond();
    void countdownAndTimeOut();
    void solutionWins();
    void solutionAcrossPhases();

    void keyPolling();
    void paintsTilesGlintPulseAndTexts();
    void windowLayoutAndTimers();
    void windowTimeOutFreezesAndEnterRestarts();
    void windowCrushFreezes();
    void windowReplaysSolutionByKeys();
    void closingStopsTimers();
};

void TestDigger::initTestCase() {
    // A fixed moment makes the countdown depend only on the advances tests make; since advances
    // add up across tests, tests that read the time start from a fresh stufeein or a restart by
    // Return.
    platform::clock::setFixed(QDateTime(QDate(2016, 12, 24), QTime(10, 0)));
}

void TestDigger::init() {
    // Key state is shared across tests, so a key left held by one would be polled as a step by the
    // next.
    platform::resetKeyStates();
}

void TestDigger::levelHasItsPieces() {
    const QStringList level = DiggerGame::builtInLevel();
    QCOMPARE(level.size(), 14);
    const QString all = level.join(QString());
    QCOMPARE(all.size(), 14 * 20);
    QCOMPARE(all.count(QLatin1Char('d')), 27);
    QCOMPARE(all.count(QLatin1Char('k')), 26);
    QCOMPARE(all.count(QLatin1Char('f')), 5);
    DiggerGame game;
    game.stufeein(level);
    QCOMPARE(game.PlayerX, 19);
    QCOMPARE(game.PlayerY, 5);
    QCOMPARE(game.Board[19][5], 'x');
    // The elf starts in row 5 directly above the closed exit 'a'.
    QCOMPARE(game.Board[19][6], 'a');
    // Required is 36 although the level holds 27 diamonds, so the rest have to be made during
    // play, by converters and by the start cell (see leavingTheStartConvertsOntoTheExit).
    QCOMPARE(game.Required, 36);
    QVERIFY(frameIntact(game));
}

void TestDigger::tickRules_data() {
    // Each row gives fixture rows from the top, padded with wall, the ticks to run, the expected
    // board and whether the clock still runs, which is false once the elf was crushed.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<bool>("alive");

    QTest::newRow("boulder falls")
        << QStringList{" k ", "   "} << 1 << QStringList{"   ", " k "} << true;
    QTest::newRow("diamond falls")
        << QStringList{" d ", "   "} << 1 << QStringList{"   ", " d "} << true;
    QTest::newRow("no room to roll")
        << QStringList{"mkm", "mkm"} << 1 << QStringList{"mkm", "mkm"} << true;
    // Rolling is diagonal in one tick: the upper boulder goes to the lower-left cell when the side
    // cell and the cell below it are empty, and left is tried before right.
    QTest::newRow("roll left") << QStringList{" k ", " k "} << 1 << QStringList{"   ", "kk "}
                               << true;
    QTest::newRow("roll right") << QStringList{"mk ", "md "} << 1 << QStringList{"m  ", "mdk"}
                                << true;
    QTest::newRow("diamond rolls off diamond")
        << QStringList{"md ", "md "} << 1 << QStringList{"m  ", "mdd"} << true;
    QTest::newRow("no roll into a filled cell")
        << QStringList{" k ", "kkk"} << 1 << QStringList{" k ", "kkk"} << true;
    QTest::newRow("no roll off wall")
        << QStringList{" k ", " m "} << 1 << QStringList{" k ", " m "} << true;
    QTest::newRow("no roll off earth")
        << QStringList{" k ", " . "} << 1 << QStringList{" k ", " . "} << true;
    QTest::newRow("no roll off converter")
        << QStringList{" d ", " f ", " m "} << 1 << QStringList{" d ", " f ", " m "} << true;
    // A boulder above a converter becomes a diamond in the cell below it, which must be empty; a
    // diamond above a converter stays where it is.
    QTest::newRow("converter") << QStringList{"mkm", "mfm", "m m"} << 1
                               << QStringList{"m m", "mfm", "mdm"} << true;
    QTest::newRow("converter needs space below")
        << QStringList{"mkm", "mfm", "m.m"} << 1 << QStringList{"mkm", "mfm", "m.m"} << true;
    QTest::newRow("converter keeps diamonds")
        << QStringList{"mdm", "mfm", "m m"} << 1 << QStringList{"mdm", "mfm", "m m"} << true;
    QTest::newRow("converted diamond falls on") << QStringList{"mkm", "mfm", "m m", "m m"} << 2
                                                << QStringList{"m m", "mfm", "m m", "mdm"} << true;
    QTest::newRow("resting boulder spares the elf")
        << QStringList{"mkm", "mxm"} << 3 << QStringList{"mkm", "mxm"} << true;
    // The boulder falls into the gap on the first tick and crushes on the second; the blast
    // empties every other cell of the 3 × 3 around the elf, walls included, so rows 2 to 4 open up
    // while the floor row stays.
    QTest::newRow("falling boulder crushes")
        << QStringList{"mkm", "m m", "mxm", "m.m", "mmm"} << 2
        << QStringList{"m m", "   ", " t ", "   ", "mmm"} << false;
    QTest::newRow("falling diamond crushes") << QStringList{"mdm", "m m", "mxm"} << 2
                                             << QStringList{"m m", "   ", " t ", "   "} << false;
    // The upper boulder cannot roll left against the frame, so it rolls down-right into the cell
    // above the elf and crushes it on the next tick, unlike the resting boulder of the previous
    // row.
    QTest::newRow("boulder rolling onto elf's head crushes")
        << QStringList{"k  ", "k  ", "mxm"} << 2 << QStringList{"   ", "   ", " t ", "   "}
        << false;
    // The left boulder rests on the wall; the rest of the row must still get its turn, so the
    // right one falls.
    QTest::newRow("rest does not end the row")
        << QStringList{"k k", "m  "} << 1 << QStringList{"k  ", "m k"} << true;
}

void TestDigger::tickRules() {
    QFETCH(QStringList, before);
    QFETCH(int, ticks);
    QFETCH(QStringList, after);
    QFETCH(bool, alive);
    DiggerGame game;
    startGame(game, before);
    for (int i = 0; i < ticks; ++i)
        game.tick();
    QCOMPARE(boardRows(game), padded(after));
    QCOMPARE(game.ClockRunning, alive);
    QVERIFY(frameIntact(game));
}

void TestDigger::oneActorPerRowAndStartColumns() {
    DiggerGame fixture;
    // With two free boulders in one row, the first tick moves only the left one and the second
    // tick the right one: at most one object per row moves in a tick.
    startGame(fixture, {"k k", "   "});
    fixture.tick();
    QCOMPARE(boardRows(fixture), padded({"  k", "k  "}));
    // Motion notes the move at the boulder's new cell, column 1, row 2.
    QCOMPARE(fixture.Motion[1][2], 1);
    fixture.tick();
    QCOMPARE(boardRows(fixture), padded({"   ", "k k"}));

    DiggerGame game;
    game.stufeein(DiggerGame::builtInLevel());
    // In the built-in level row 2 releases its boulders from the left, one per tick, while the
    // first boulder keeps falling in row 3's turn.
    game.tick();
    QCOMPARE(game.Board[2][2], ' ');
    QCOMPARE(game.Board[2][3], 'k');
    QCOMPARE(game.Board[3][2], 'k');
    QCOMPARE(game.Board[3][3], ' ');
    game.tick();
    QCOMPARE(game.Board[2][4], 'k');
    QCOMPARE(game.Board[3][2], ' ');
    QCOMPARE(game.Board[3][3], 'k');
    QCOMPARE(game.Board[4][2], 'k');
    QCOMPARE(game.Anim, 6);
}

void TestDigger::converterAtColumnTwoFeedsTheBottom() {
    DiggerGame game;
    game.stufeein(DiggerGame::builtInLevel());
    // Five ticks bring the first boulder down column 2 onto the converter in row 8; the sixth
    // turns it into a diamond in row 9.
    for (int i = 0; i < 5; ++i)
        game.tick();
    QCOMPARE(game.Board[2][7], 'k');
    game.tick();
    QCOMPARE(game.Board[2][7], ' ');
    QCOMPARE(game.Board[2][8], 'f');
    QCOMPARE(game.Board[2][9], 'd');
    // One row per tick: four more ticks take the diamond from row 9 to row 13.
    for (int i = 0; i < 4; ++i)
        game.tick();
    QCOMPARE(game.Board[2][12], ' ');
    QCOMPARE(game.Board[2][13], 'd');
    QCOMPARE(game.Board[3][7], 'k'); // the second boulder rests on earth beside the converter
    QVERIFY(game.ClockRunning);
}

void TestDigger::leavingTheStartConvertsOntoTheExit() {
    DiggerGame game;
    game.stufeein(DiggerGame::builtInLevel());
    QCOMPARE(game.test(-1, 0), Step::Moved);
    QCOMPARE(game.Board[18][5], 'x');
    QCOMPARE(game.Board[19][5], ' ');
    // One tick after the elf leaves, a diamond stands in the start cell on top of the exit, and
    // the cell two rows above is empty.
    game.tick();
    QCOMPARE(game.Board[19][3], ' ');
    QCOMPARE(game.Board[19][5], 'd');
    QCOMPARE(game.Board[19][6], 'a');
    // Column 2's falling boulder takes row 2's turn first; then the next one drops and waits.
    game.tick();
    QCOMPARE(game.Board[19][2], 'k');
    game.tick();
    QCOMPARE(game.Board[19][2], ' ');
    QCOMPARE(game.Board[19][3], 'k');
    game.tick();
    QCOMPARE(game.Board[19][3], 'k');
    QCOMPARE(game.Board[19][5], 'd');
}

void TestDigger::steps_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("collected");

    // Results travel as int and are compared after a static_cast in steps(), so the enum needs no
    // metatype.
    const auto result = [](Step step) { return static_cast<int>(step); };
    QTest::newRow("into empty") << QStringList{" x "} << 1 << 0 << result(Step::Moved)
                                << QStringList{"  x"} << 0;
    QTest::newRow("digs earth") << QStringList{" x.", "   "} << 1 << 0 << result(Step::Moved)
                                << QStringList{"  x", "   "} << 0;
    QTest::newRow("digs down") << QStringList{" x ", " . "} << 0 << 1 << result(Step::Moved)
                               << QStringList{"   ", " x "} << 0;
    QTest::newRow("collects") << QStringList{"dx "} << -1 << 0 << result(Step::Gathered)
                              << QStringList{"x  "} << 1;
    QTest::newRow("collects upward") << QStringList{" d ", " x "} << 0 << -1
                                     << result(Step::Gathered) << QStringList{" x ", "   "} << 1;
    // Pushing moves the boulder one cell and the elf into its place; it needs an empty cell behind
    // the boulder, as the next rows show.
    QTest::newRow("pushes right") << QStringList{"xk "} << 1 << 0 << result(Step::Pushed)
                                  << QStringList{" xk"} << 0;
    QTest::newRow("pushes left") << QStringList{" kx"} << -1 << 0 << result(Step::Pushed)
                                 << QStringList{"kx "} << 0;
    QTest::newRow("no push into earth")
        << QStringList{"xk."} << 1 << 0 << result(Step::Blocked) << QStringList{"xk."} << 0;
    QTest::newRow("no push against boulder")
        << QStringList{"xkk "} << 1 << 0 << result(Step::Blocked) << QStringList{"xkk "} << 0;
    // Boulders are pushed only sideways, never up or down.
    QTest::newRow("no push down") << QStringList{"x", "k", " "} << 0 << 1 << result(Step::Blocked)
                                  << QStringList{"x", "k", " "} << 0;
    QTest::newRow("no push up") << QStringList{" ", "k", "x"} << 0 << -1 << result(Step::Blocked)
                                << QStringList{" ", "k", "x"} << 0;
    // The elf stands in column 19 and the boulder in column 20, so the push would need column 21,
    // which is the frame.
    QTest::newRow("no push into the frame")
        << QStringList{"mmmmmmmmmmmmmmmmmmxk"} << 1 << 0 << result(Step::Blocked)
        << QStringList{"mmmmmmmmmmmmmmmmmmxk"} << 0;
    QTest::newRow("wall") << QStringList{"xm"} << 1 << 0 << result(Step::Blocked)
                          << QStringList{"xm"} << 0;
    QTest::newRow("converter") << QStringList{"xf"} << 1 << 0 << result(Step::Blocked)
                               << QStringList{"xf"} << 0;
    QTest::newRow("closed exit") << QStringList{"xa"} << 1 << 0 << result(Step::Blocked)
                                 << QStringList{"xa"} << 0;
    QTest::newRow("dead elf") << QStringList{"xt"} << 1 << 0 << result(Step::Blocked)
                              << QStringList{"xt"} << 0;
    // The elf is in column 1, row 1, so left and up both meet the frame.
    QTest::newRow("frame on the left")
        << QStringList{"x "} << -1 << 0 << result(Step::Blocked) << QStringList{"x "} << 0;
    QTest::newRow("frame above") << QStringList{"x "} << 0 << -1 << result(Step::Blocked)
                                 << QStringList{"x "} << 0;
}

void TestDigger::steps() {
    QFETCH(QStringList, before);
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(int, result);
    QFETCH(QStringList, after);
    QFETCH(int, collected);
    DiggerGame game;
    startGame(game, before);
    QCOMPARE(static_cast<int>(game.test(dx, dy)), result);
    QCOMPARE(boardRows(game), padded(after));
    QCOMPARE(game.Collected, collected);
    // PlayerX and PlayerY must follow the elf, whatever the step did.
    QCOMPARE(game.Board[game.PlayerX][game.PlayerY], 'x');
    QVERIFY(frameIntact(game));
}

void TestDigger::blastAtTheEdgeStaysInsideTheArray_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("elfRow");

    // Each case puts the elf on a field edge so that part of its 3 × 3 blast lies outside the
    // field, e.g. column 20, row 14 reaches column 21 and row 15.
    QTest::newRow("left edge, bottom row") << 1 << 14;
    QTest::newRow("right edge, bottom row") << 20 << 14;
    QTest::newRow("left edge, above the bottom") << 1 << 13;
    QTest::newRow("right edge, middle") << 20 << 7;
}

void TestDigger::blastAtTheEdgeStaysInsideTheArray() {
    QFETCH(int, column);
    QFETCH(int, elfRow);
    // An all-wall field with a boulder two rows above the elf and a gap between, so the boulder
    // falls on the first tick and crushes on the second.
    QStringList rows(DiggerGame::FieldRows, QString(DiggerGame::FieldColumns, QLatin1Char('m')));
    rows[elfRow - 3][column - 1] = QLatin1Char('k');
    rows[elfRow - 2][column - 1] = QLatin1Char(' ');
    rows[elfRow - 1][column - 1] = QLatin1Char('x');
    DiggerGame game;
    startGame(game, rows);
    game.tick();
    game.tick();
    QVERIFY(!game.ClockRunning);
    QCOMPARE(game.Board[column][elfRow], 't');
    QVERIFY(frameIntact(game));
    // Every in-field neighbour is emptied, walls included, while frameIntact shows nothing outside
    // was written.
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            const int c = column + dx;
            const int r = elfRow + dy;
            if (DiggerGame::insideField(c, r) && (dx != 0 || dy != 0))
                QCOMPARE(game.Board[c][r], ' ');
        }
    }
}

void TestDigger::frameStaysAnObstacleAfterBlast() {
    // On the board: a boulder at (20, 11) over a gap at (20, 12) and the elf at (20, 13) against
    // the right edge, with boulders at (19, 12), (19, 13) and (18, 13) and a diamond at (18, 14)
    // on the bottom row.
    QStringList rows(DiggerGame::FieldRows, QString(DiggerGame::FieldColumns, QLatin1Char('m')));
    rows[10][19] = QLatin1Char('k');
    rows[11][19] = QLatin1Char(' ');
    rows[12][19] = QLatin1Char('x');
    rows[12][18] = QLatin1Char('k');
    rows[11][18] = QLatin1Char('k');
    rows[12][17] = QLatin1Char('k');
    rows[13][17] = QLatin1Char('d');
    DiggerGame game;
    startGame(game, rows);
    game.tick();
    game.tick();
    // The blast opened the bottom-right corner, (20, 14) and (19, 14), down to the frame.
    QCOMPARE(game.Board[20][13], 't');
    QCOMPARE(game.Board[20][14], ' ');
    QCOMPARE(game.Board[19][14], ' ');
    // Objects roll into the opened corner and come to rest on the frame.
    for (int i = 0; i < 20; ++i)
        game.tick();
    // After twenty ticks a boulder lies in the opened corner cell (19, 14) and the diamond at (18,
    // 14) has not moved; nothing fell through the bottom.
    QCOMPARE(game.Board[19][14], 'k');
    QCOMPARE(game.Board[18][14], 'd');
    QVERIFY(frameIntact(game));
    // at() answers Frame for each of these outside coordinates: just below, just right, further
    // out and negative.
    QCOMPARE(game.at(20, 15), DiggerGame::Frame);
    QCOMPARE(game.at(21, 14), DiggerGame::Frame);
    QCOMPARE(game.at(22, 16), DiggerGame::Frame);
    QCOMPARE(game.at(-1, -1), DiggerGame::Frame);
}

void TestDigger::exitOpensAtTheFrameAfterTheLastDiamond() {
    DiggerGame game;
    // The elf in column 2 has two diamonds ahead and the exit in column 5; Collected starts at 34
    // so the two gathers reach 36.
    startGame(game, {" xdda", "mmmmm"});
    game.Collected = 34;
    QCOMPARE(game.test(1, 0), Step::Gathered);
    // The exit opens only through openExitWhenComplete and only once the count is reached: at 35
    // it stays shut, and after the 36th gather it stays shut until the call.
    game.openExitWhenComplete();
    QVERIFY(!game.ExitOpen);
    QCOMPARE(game.test(1, 0), Step::Gathered);
    QCOMPARE(game.Collected, 36);
    QVERIFY(!game.ExitOpen);
    QCOMPARE(game.test(1, 0), Step::Blocked);
    game.openExitWhenComplete();
    QVERIFY(game.ExitOpen);
    QCOMPARE(game.test(1, 0), Step::ReachedExit);
    QCOMPARE(game.Board[5][1], 'x');
    QVERIFY(!game.ClockRunning);
    QVERIFY(!game.Playing);
    // After the exit the game is over: the clock stops, Playing is false and steps are refused,
    // until stufeein starts afresh.
    QCOMPARE(game.test(-1, 0), Step::Blocked);
    game.stufeein(DiggerGame::builtInLevel());
    QVERIFY(!game.ExitOpen);
    QCOMPARE(game.Collected, 0);
}

void TestDigger::countdownAndTimeOut() {
    DiggerGame game;
    game.stufeein(DiggerGame::builtInLevel());
    // The time limit works out to 200 s: 50 ms in, 199 950 ms are left and shown as 3:19, so
    // seconds are rounded down.
    platform::clock::advanceMs(50);
    QCOMPARE(game.remainingText(), QStringLiteral("3:19"));
    platform::clock::advanceMs(139950);
    QCOMPARE(game.remainingText(), QStringLiteral("1:00"));
    // 190 999 ms have passed, 9 001 ms remain, shown as 0:09.
    platform::clock::advanceMs(50999);
    QCOMPARE(game.remainingText(), QStringLiteral("0:09"));
    platform::clock::advanceMs(9000);
    // At 199 999 ms one millisecond remains: the display already reads 0:00 but a tick still
    // leaves the elf alive; the time out only comes at zero.
    QCOMPARE(game.remainingMs(), 1);
    QCOMPARE(game.remainingText(), QStringLiteral("0:00"));
    game.tick();
    QVERIFY(game.ClockRunning);
    QCOMPARE(game.Board[19][5], 'x');
    platform::clock::advanceMs(1);
    game.tick();
    QVERIFY(!game.ClockRunning);
    QVERIFY(!game.Playing);
    QCOMPARE(game.Board[19][5], 't');
    QCOMPARE(game.test(-1, 0), Step::Blocked);
    QVERIFY(game.freezeIfOver());
    QCOMPARE(game.Anim, 0);
}

void TestDigger::solutionWins() {
    // The string holds 403 steps and, as the last check shows, 583 characters in all; the win
    // comes on the last poll, at 583 × 70 = 40 810 ms.
    QCOMPARE(Solution.size() - Solution.count(QLatin1Char('-')), 403);
    const Replay replay = replayThroughLogic(Solution, 0);
    QVERIFY(replay.won);
    QCOMPARE(replay.polls, Solution.size());
    QCOMPARE(replay.collected, 36);
    QCOMPARE(replay.ms, 583 * 70);
}

// Stepping down from under a boulder and then aside needs the next poll before the second tick
// after the step. The solution times that (polls 130 and 223) for the given grid and for ticks
// moved up to 19 ms earlier, modulo the tick period; at other phases the boulder crushes the elf.
void TestDigger::solutionAcrossPhases() {
    // offset is the tick phase modulo 50 in 0..49: phase -10 gives 40 and wins, phase 10 gives 10
    // and loses; the window 0 and 31..49 means ticks at most 19 ms earlier than the grid.
    for (int phase = -49; phase < 50; ++phase) {
        const Replay replay = replayThroughLogic(Solution, phase);
        const int offset = (phase + 100) % 50;
        const bool inWindow = offset == 0 || offset >= 31;
        QVERIFY2(replay.won == inWindow, qPrintable(QStringLiteral("tick phase %1").arg(phase)));
        if (inWindow) {
            QCOMPARE(replay.polls, Solution.size());
            QCOMPARE(replay.collected, 36);
        } else {
            // A lost replay ends at the crush, by then 130 or 223 polls in, the two moves the
            // timing depends on.
            QVERIFY(replay.polls == 130 || replay.polls == 223);
        }
    }
    // Without its last character the elf never steps onto the exit.
    QVERIFY(!replayThroughLogic(Solution.chopped(1), 0).won);
}

void TestDigger::keyPolling() {
    bool keyHeld = false;
    QVERIFY(!pollArrowKeys(keyHeld));
    QVERIFY(!keyHeld);

    // A tap between two polls still gives one step, and only one.
    platform::setKeyHeld(Qt::Key_Down, true);
    platform::setKeyHeld(Qt::Key_Down, false);
    std::optional<ArrowStep> step = pollArrowKeys(keyHeld);
    QVERIFY(step);
    QCOMPARE(step->dy, 1);
    // keyHeld records that this poll acted on a key; a poll that finds nothing clears it.
    QVERIFY(keyHeld);
    QVERIFY(!pollArrowKeys(keyHeld));
    QVERIFY(!keyHeld);
    QVERIFY(!pollArrowKeys(keyHeld));

    // A held key walks; Left wins over Right, and Right counts once Left is let go.
    platform::setKeyHeld(Qt::Key_Right, true);
    platform::setKeyHeld(Qt::Key_Left, true);
    for (int poll = 0; poll < 3; ++poll) {
        step = pollArrowKeys(keyHeld);
        QVERIFY(step);
        QCOMPARE(step->dx, -1);
    }
    platform::setKeyHeld(Qt::Key_Left, false);
    step = pollArrowKeys(keyHeld);
    QVERIFY(step);
    QCOMPARE(step->dx, 1);

    // While a key was acted on, a tap of another key that is over by the poll is not a step.
    platform::setKeyHeld(Qt::Key_Right, false);
    platform::setKeyHeld(Qt::Key_Up, true);
    platform::setKeyHeld(Qt::Key_Up, false);
    QVERIFY(!pollArrowKeys(keyHeld));
    QVERIFY(!keyHeld);
}

void TestDigger::paintsTilesGlintPulseAndTexts() {
    DiggerView view(789);
    view.loadTiles();
    // Cells are 32 pixels from (42, 50) in the canvas, so (1, 1) is at (74, 82) and (20, 14) at
    // (682, 498), which appears 30 pixels higher on screen.
    QCOMPARE(view.cellOrigin(1, 1), QPoint(74, 82));
    QCOMPARE(view.cellOnScreen(20, 14), QPoint(42 + 640, 50 + 448 - 30));

    DiggerGame game;
    // Fixture row 1 holds elf, diamond, empty and exit, row 2 boulder, earth, converter and dead
    // elf; Anim 9 fixes the glint's phase.
    startGame(game, {"xd a", "k.ft"});
    game.Anim = 9;
    platform::Canvas canvas(789, 631);
    view.paint(canvas, game);
    QImage picture = canvas.image();
    const std::pair<QPoint, int> plain[] = {{{1, 1}, 4401}, {{4, 1}, 4400}, {{1, 2}, 4406},
                                            {{2, 2}, 4405}, {{3, 2}, 4404}, {{4, 2}, 4408},
                                            {{5, 1}, 4402}};
    // Every piece except the diamond and empty space must appear as its bitmap unchanged; (5, 1)
    // is padding wall.
    for (const auto &[cell, id] : plain)
        QVERIFY2(sameTile(picture, view.cellOrigin(cell.x(), cell.y()),
                          platform::loadBitmap(id).convertToFormat(QImage::Format_RGB32)),
                 qPrintable(QString::number(id)));
    const QPoint empty = view.cellOrigin(3, 1);
    // Empty cells paint black, and the field lies on black inside white: two pixels out from the
    // first cell is black, four is white.
    QCOMPARE(picture.pixel(empty + QPoint(16, 16)), qRgb(0, 0, 0));
    QCOMPARE(picture.pixel(view.cellOrigin(1, 1) - QPoint(2, 2)), qRgb(0, 0, 0));
    QCOMPARE(picture.pixel(view.cellOrigin(1, 1) - QPoint(4, 4)), qRgb(255, 255, 255));

    // The glint: black bars at rows 32-5-a .. 31-a and, with b = (a+16) mod 27, 27-b .. 31-b.
    const QPoint diamond = view.cellOrigin(2, 1);
    const QImage gem = platform::loadBitmap(4403).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < 32; ++y) {
        // With Anim 9: a = 9 gives rows 18 to 22, and b = (9 + 16) mod 27 = 25 gives rows 2 to 6;
        // elsewhere the diamond's bitmap shows through, checked at columns 0, 16 and 31.
        const bool inBar = (y >= 18 && y <= 22) || (y >= 2 && y <= 6);
        for (int x : {0, 16, 31}) {
            const QRgb expected = inBar ? qRgb(0, 0, 0) : gem.pixel(x, y);
            QCOMPARE(picture.pixel(diamond + QPoint(x, y)), expected);
        }
    }

    // Navy marks text: three areas along the top and one near the bottom; the one at x 340 is the
    // countdown, as the last check shows.
    QVERIFY(hasColour(picture, QRect(70, 50, 100, 16), Navy));
    QVERIFY(hasColour(picture, QRect(480, 50, 200, 16), Navy));
    QVERIFY(hasColour(picture, QRect(340, 50, 100, 16), Navy));
    QVERIFY(hasColour(picture, QRect(80, 560, 500, 12), Navy));

    // The pulse of the open exit: a square of half side a/2 drawn with a 3-pixel pen.
    const QPoint exit = view.cellOrigin(4, 1);
    const QImage door = platform::loadBitmap(4400).convertToFormat(QImage::Format_RGB32);
    // While the exit is closed, the point (16, 6) shows the door bitmap, which is not black there,
    // so black later proves the pulse.
    QVERIFY(door.pixel(16, 6) != qRgb(0, 0, 0));
    QCOMPARE(picture.pixel(exit + QPoint(16, 6)), door.pixel(16, 6));
    game.ExitOpen = true;
    // Anim 18 gives half side 9 around the tile centre (16, 16): the top edge at y 7 with the
    // 3-pixel pen covers y 6, and likewise x 6 on the left, while the centre keeps the bitmap.
    game.Anim = 18;
    view.paint(canvas, game);
    picture = canvas.image();
    QCOMPARE(picture.pixel(exit + QPoint(16, 6)), qRgb(0, 0, 0));
    QCOMPARE(picture.pixel(exit + QPoint(6, 16)), qRgb(0, 0, 0));
    QCOMPARE(picture.pixel(exit + QPoint(16, 16)), door.pixel(16, 16));
    QCOMPARE(canvas.penWidth(), 3);

    // Without the clock the countdown is gone.
    game.ClockRunning = false;
    view.paint(canvas, game);
    picture = canvas.image();
    QVERIFY(!hasColour(picture, QRect(340, 50, 100, 16), Navy));
    QVERIFY(hasColour(picture, QRect(480, 50, 200, 16), Navy));
}

void TestDigger::windowLayoutAndTimers() {
    TfrmDigger form;
    // Panel and paint box are 591 high while the canvas is 631, shown 30 pixels higher; the timers
    // run at 50 and 70 ms, the tick and poll periods the replays assume.
    QCOMPARE(form.Panel1->size(), QSize(789, 591));
    QCOMPARE(form.PB1->size(), QSize(789, 591));
    QCOMPARE(form.OffScreen->width(), 789);
    QCOMPARE(form.OffScreen->height(), 631);
    QCOMPARE(form.Zurcksetzen1->text(), QStringLiteral("Zurücksetzen"));
    QCOMPARE(form.Zurcksetzen1->shortcut(), QKeySequence(Qt::Key_Return));
    QCOMPARE(form.Timer1->interval(), 50);
    QCOMPARE(form.Timer2->interval(), 70);
    QCOMPARE(form.Timer1->timerType(), Qt::PreciseTimer);
    QCOMPARE(form.Timer2->timerType(), Qt::PreciseTimer);
    QVERIFY(!form.Timer1->isActive());
    form.TaskName = QStringLiteral("Diamanten");
    form.show();
    QCOMPARE(form.windowTitle(), QStringLiteral("Tarvo-Zerarevuvaviziz 2016 - Diamanten - "));
    QVERIFY(form.Timer1->isActive());
    QVERIFY(form.Timer2->isActive());
    QVERIFY(form.Game.Playing);
    QVERIFY(form.Game.ClockRunning);

    // The real timers run the mine: the first boulders leave row 2.
    QTRY_COMPARE_WITH_TIMEOUT(form.Game.Board[3][2], ' ', 2000);
    QCOMPARE(form.Game.Board[2][2], ' ');
    // A grab shows the canvas 30 pixels higher: the exit tile sits at cellOnScreen and the
    // countdown text at y 20 instead of 50.
    const QImage shown = form.PB1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), QSize(789, 591));
    QVERIFY(sameTile(shown, form.View.cellOnScreen(19, 6),
                     platform::loadBitmap(4400).convertToFormat(QImage::Format_RGB32)));
    QVERIFY(hasColour(shown, QRect(340, 20, 100, 16), Navy));
}

void TestDigger::windowTimeOutFreezesAndEnterRestarts() {
    TfrmDigger form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.Timer1Timer();
    // Advancing by the whole limit makes the next tick the time out.
    platform::clock::advanceMs(DiggerGame::TimeLimitMs);
    form.Timer1Timer();
    QVERIFY(!form.Timer1->isActive());
    QVERIFY(!form.Timer2->isActive());
    QVERIFY(!form.Game.Playing);
    QCOMPARE(form.Game.Anim, 0);
    QCOMPARE(form.Game.Board[19][5], 't');
    // PB1 keeps showing the frozen frame: the dead-elf bitmap at the start cell and no countdown.
    const QImage frozen = form.PB1->shown();
    QVERIFY(sameTile(frozen, form.View.cellOrigin(19, 5),
                     platform::loadBitmap(4408).convertToFormat(QImage::Format_RGB32)));
    QVERIFY(!hasColour(frozen, QRect(340, 50, 100, 16), Navy));

    platform::setKeyHeld(Qt::Key_Left, true);
    form.Timer2Timer();
    QCOMPARE(form.Game.Board[19][5], 't');
    platform::setKeyHeld(Qt::Key_Left, false);

    // Return restarts: a fresh level with the full time, timers running again, and the window
    // stays open with no result.
    QTest::keyClick(&form, Qt::Key_Return);
    QVERIFY(form.Timer1->isActive());
    QVERIFY(form.Timer2->isActive());
    QVERIFY(form.Game.Playing);
    QVERIFY(form.Game.ClockRunning);
    QCOMPARE(form.Game.Board[19][5], 'x');
    QCOMPARE(form.Game.remainingMs(), DiggerGame::TimeLimitMs);
    QVERIFY(form.isVisible());

    form.Game.Collected = 3;
    // The action that Return reaches through its shortcut resets the count; the window stays open
    // with no result.
    form.Zurcksetzen1->trigger();
    QCOMPARE(form.Game.Collected, 0);
    QVERIFY(form.isVisible());
    QCOMPARE(form.result(), 0);
}

void TestDigger::windowCrushFreezes() {
    TfrmDigger form;
    form.show();
    // Timers are stopped while the level is swapped, so no tick runs on the built-in level
    // meanwhile, and restarted so the test can see them stop at the crush; the test then drives
    // both by direct calls.
    form.Timer1->stop();
    form.Timer2->stop();
    // A boulder at the top of column 19 over two empty cells and earth in row 4, with the elf in
    // column 20, row 4.
    form.Game.LoadLevel(padded({"mmmmmmmmmmmmmmmmmmkm", "mmmmmmmmmmmmmmmmmm m",
                                "mmmmmmmmmmmmmmmmmm m", "mmmmmmmmmmmmmmmmmm.x"}),
                        36, 20, 4);
    form.Timer1->start();
    form.Timer2->start();
    // A tap of Left: the elf digs into the column of the boulder that is about to fall.
    platform::setKeyHeld(Qt::Key_Left, true);
    form.Timer2Timer();
    platform::setKeyHeld(Qt::Key_Left, false);
    QCOMPARE(form.Game.Board[19][4], 'x');
    // The boulder falls to rows 2 and 3 on these two ticks; the game is still on.
    form.Timer1Timer();
    form.Timer1Timer();
    QVERIFY(form.Timer1->isActive());
    // The third tick brings it onto the elf in row 4.
    form.Timer1Timer();
    QCOMPARE(form.Game.Board[19][4], 't');
    QVERIFY(!form.Timer1->isActive());
    QVERIFY(!form.Timer2->isActive());
    QVERIFY(!form.Game.Playing);
    // A crush freezes but does not close: the window stays with result 0.
    QVERIFY(form.isVisible());
    QCOMPARE(form.result(), 0);
}

void TestDigger::windowReplaysSolutionByKeys() {
    MessageRecorder recorder;
    TfrmDigger form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_Return); // a fresh start at the test clock's moment
    // The same schedule as replayThroughLogic at phase 0, driven through the form's timer slots
    // and real key events.
    std::int64_t now = 0;
    std::int64_t nextTick = TfrmDigger::TickMs;
    std::int64_t nextPoll = TfrmDigger::PollMs;
    int polls = 0;
    QChar previous = QLatin1Char('-');
    // The loop ends when the win closes the window or the solution runs out.
    while (form.isVisible() && polls < Solution.size()) {
        const bool tickFirst = nextTick <= nextPoll;
        const std::int64_t at = tickFirst ? nextTick : nextPoll;
        platform::clock::advanceMs(at - now);
        now = at;
        if (tickFirst) {
            // Each simulated event needs its timer to be live, so a frozen form fails here instead
            // of being driven on.
            QVERIFY(form.Timer1->isActive());
            form.Timer1Timer();
            nextTick += TfrmDigger::TickMs;
        } else {
            QVERIFY(form.Timer2->isActive());
            // The key for this poll is held before the poll reads it, through holdArrowFor's real
            // key events.
            holdArrowFor(form, Solution[polls], previous);
            previous = Solution[polls++];
            form.Timer2Timer();
            nextPoll += TfrmDigger::PollMs;
        }
    }
    // A win closes the window with mrOk, puts WinText in ResultMessage, records no message and
    // stops both timers.
    QCOMPARE(polls, Solution.size());
    QCOMPARE(form.Game.Collected, 36);
    QCOMPARE(form.result(), int(TTaskForm::mrOk));
    QCOMPARE(form.ResultMessage, WinText);
    QVERIFY(!form.isVisible());
    QVERIFY(!form.Timer1->isActive());
    QVERIFY(!form.Timer2->isActive());
    QVERIFY(recorder.messages.isEmpty());
}

void TestDigger::closingStopsTimers() {
    TfrmDigger form;
    form.show();
    QVERIFY(form.Timer1->isActive());
    // Closing counts as cancel: timers stop and no result message is set.
    form.close();
    QVERIFY(!form.Timer1->isActive());
    QVERIFY(!form.Timer2->isActive());
    QCOMPARE(form.result(), int(TTaskForm::mrCancel));
    QVERIFY(form.ResultMessage.isEmpty());
}

ADVENT_TEST_MAIN(TestDigger)
#include "tst_digger.moc"
