/*
 * Tests the 2048 game on two layers: Game2048 alone, and the Tfrm2048 window driven by simulated
 * keys and clicks. Game2048's Grid is indexed [column][row], with the 4×4 field at indexes 1 to 4
 * inside a ring of BorderValue cells. rowsOf and setRows convert between that grid and row lists
 * written top to bottom, so expected boards read like the screen. Every window test fixes the
 * random seed before showing the form, which makes the starting numbers and each new number after
 * a push repeatable. Zero-delay timers place a key, a click or a close inside a running push.
 */
#include "games/Game2048.h"
#include "games/U_2048.h"
#include "platform/Random.h"
#include "tests/support/TestSupport.h"

#include <QPointer>
#include <QTimer>

namespace {

using Rows = QList<QList<int>>;

// The seed for platform::setRandomSeed. The expected boards in the window tests hold only for this
// value.
constexpr std::uint32_t Seed = 20161209;

// The board row by row, top to bottom; 0 is an empty field.
Rows rowsOf(const Game2048 &game) {
    Rows rows;
    // Indexes 1 to GridSize skip the border cells at 0 and GridSize + 1. Holding the row fixed
    // while the column runs turns the column-first Grid into a screen row.
    for (int row = 1; row <= game.GridSize; ++row) {
        QList<int> line;
        for (int column = 1; column <= game.GridSize; ++column)
            line << game.Grid[column][row];
        rows << line;
    }
    return rows;
}

// A board of the given fields inside the border.
void setRows(Game2048 &game, const Rows &rows) {
    // The whole grid, border included, is first reset to BorderValue, so the ring is restored even
    // if an earlier step changed it. Then rows[row - 1][column - 1] fills the field, so rows must
    // be 4×4.
    for (auto &column : game.Grid)
        column.fill(Game2048::BorderValue);
    for (int row = 1; row <= game.GridSize; ++row)
        for (int column = 1; column <= game.GridSize; ++column)
            game.Grid[column][row] = rows[row - 1][column - 1];
}

// A board with one line: row 2 for a push left or right, column 3 for a push up or down.
Rows boardWithLine(const QList<int> &line, SlideDirection direction) {
    // The rest of the board is empty, so only this line can move. For {2,0,2,2} pushed Up, the
    // values go down grid column 3.
    Rows rows(4, QList<int>(4, 0));
    const bool alongRow = direction == SlideDirection::Left || direction == SlideDirection::Right;
    for (int i = 0; i < 4; ++i) {
        if (alongRow)
            rows[1][i] = line[i];
        else
            rows[i][2] = line[i];
    }
    return rows;
}

// No two neighbours equal, no field empty.
const Rows StuckBoard = {{2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 2, 4}, {4, 2, 4, 2}};

int countOf(const Rows &rows, int value) {
    int count = 0;
    for (const QList<int> &line : rows)
        count += line.count(value);
    return count;
}

// The seed is set before show because the window tests expect the starting board that this seed
// gives. QVERIFY failing here returns only from this helper, not from the calling test.
void showForm(Tfrm2048 &form) {
    platform::setRandomSeed(Seed);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
}

// Sets the board of an open window and shows it.
void putBoard(Tfrm2048 &form, const Rows &rows) {
    setRows(form.Game, rows);
    // Redraws so that the painted image matches the board set directly in Game.
    form.PaintBox1Paint();
}

} // namespace

// Registers SlideDirection so that QTest columns and QFETCH can carry it.
Q_DECLARE_METATYPE(SlideDirection)

class Test2048 : public QObject {
    Q_OBJECT
private slots:
    void slides_data();
    void slides();
    void ending_data();
    void ending();
    void newAttemptForAFixedSeed();
    void newNumberIsAFourOneTimeInTen();
    void paintsNumbersInTheirColours();
    void windowStartsWithTwoTwosAndScoreFour();
    void windowScoreIncludesTheNewNumber();
    void windowAddsNothingAfterAPushThatChangesNothing();
    void windowReportsTheEndOnceAndStartsAgain();
    void windowStartsANewTryByKeysAfterTheEnd();
    void windowWinsByAMergeOnAFullBoard();
    void windowKeysWhateverHasFocus();
    void windowEnterAndSpaceDoNothing();
    void windowKeepsAKeyDuringAPush();
    void windowKeepsNewAttemptDuringAPush();
    void windowClosedDuringAPush_data();
    void windowClosedDuringAPush();
};

// Each row gives a line, the line it should become, and whether slide reports a change. A tile
// merges at most once per push, so 4 4 8 gives 8 8, not 16. Merges pair from the wall side: 2 _ 2
// 2 gives 4 2 to the left and 2 4 to the right. A line already packed against the wall reports
// false.
void Test2048::slides_data() {
    QTest::addColumn<QList<int>>("line");
    QTest::addColumn<SlideDirection>("direction");
    QTest::addColumn<QList<int>>("expected");
    QTest::addColumn<bool>("moved");
    const auto L = SlideDirection::Left;
    const auto R = SlideDirection::Right;
    const auto U = SlideDirection::Up;
    const auto D = SlideDirection::Down;
    QTest::newRow("4 4 8 _ left: no second merge")
        << QList{4, 4, 8, 0} << L << QList{8, 8, 0, 0} << true;
    QTest::newRow("2 _ 2 2 left") << QList{2, 0, 2, 2} << L << QList{4, 2, 0, 0} << true;
    QTest::newRow("2 _ 2 2 right") << QList{2, 0, 2, 2} << R << QList{0, 0, 2, 4} << true;
    QTest::newRow("2 2 2 2 left") << QList{2, 2, 2, 2} << L << QList{4, 4, 0, 0} << true;
    QTest::newRow("2 2 2 2 right") << QList{2, 2, 2, 2} << R << QList{0, 0, 4, 4} << true;
    QTest::newRow("2 2 4 _ left") << QList{2, 2, 4, 0} << L << QList{4, 4, 0, 0} << true;
    QTest::newRow("4 4 8 _ up") << QList{4, 4, 8, 0} << U << QList{8, 8, 0, 0} << true;
    QTest::newRow("2 _ 2 2 up") << QList{2, 0, 2, 2} << U << QList{4, 2, 0, 0} << true;
    QTest::newRow("2 _ 2 2 down") << QList{2, 0, 2, 2} << D << QList{0, 0, 2, 4} << true;
    QTest::newRow("2 2 4 _ down") << QList{2, 2, 4, 0} << D << QList{0, 0, 4, 4} << true;
    QTest::newRow("8 _ _ 8 right: across empty fields")
        << QList{8, 0, 0, 8} << R << QList{0, 0, 0, 16} << true;
    QTest::newRow("_ _ _ 2 left: to the wall")
        << QList{0, 0, 0, 2} << L << QList{2, 0, 0, 0} << true;
    QTest::newRow("2 4 8 16 left: into the wall")
        << QList{2, 4, 8, 16} << L << QList{2, 4, 8, 16} << false;
    QTest::newRow("_ _ _ 2 down: the border never merges")
        << QList{0, 0, 0, 2} << D << QList{0, 0, 0, 2} << false;
    QTest::newRow("empty line") << QList{0, 0, 0, 0} << U << QList{0, 0, 0, 0} << false;
}

void Test2048::slides() {
    QFETCH(QList<int>, line);
    QFETCH(SlideDirection, direction);
    QFETCH(QList<int>, expected);
    QFETCH(bool, moved);
    Game2048 game;
    setRows(game, boardWithLine(line, direction));
    QCOMPARE(game.slide(direction), moved);
    QCOMPARE(rowsOf(game), boardWithLine(expected, direction));
    // The four border cells beside the line's ends must keep BorderValue. Grid[0][2] and
    // Grid[5][2] flank row 2, and Grid[3][0] and Grid[3][5] flank column 3.
    QCOMPARE(game.Grid[0][2], Game2048::BorderValue);
    QCOMPARE(game.Grid[5][2], Game2048::BorderValue);
    QCOMPARE(game.Grid[3][0], Game2048::BorderValue);
    QCOMPARE(game.Grid[3][5], Game2048::BorderValue);
}

// StuckBoard alternates 2 and 4, so no equal pair touches and no field is empty. Each variant
// changes one cell to make a pair, a gap or a 1024. A 1024 wins even on an open board, while a
// 2048 on a stuck board is only Over.
void Test2048::ending_data() {
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<Game2048::Ending>("ending");
    QTest::newRow("stuck") << StuckBoard << Game2048::Ending::Over;
    Rows pairInRow = StuckBoard;
    pairInRow[3][3] = 4;
    QTest::newRow("equal neighbours in a row") << pairInRow << Game2048::Ending::None;
    Rows pairInColumn = StuckBoard;
    pairInColumn[0][0] = 4;
    QTest::newRow("equal neighbours in a column") << pairInColumn << Game2048::Ending::None;
    Rows oneEmpty = StuckBoard;
    oneEmpty[2][1] = 0;
    QTest::newRow("one empty field") << oneEmpty << Game2048::Ending::None;
    Rows full1024 = StuckBoard;
    full1024[1][2] = 1024;
    QTest::newRow("1024 on a full board") << full1024 << Game2048::Ending::Won;
    Rows open1024(4, QList<int>(4, 0));
    open1024[3][0] = 1024;
    QTest::newRow("1024 on an open board") << open1024 << Game2048::Ending::Won;
    Rows beyond = StuckBoard;
    beyond[0][0] = 2048;
    QTest::newRow("2048 is no win") << beyond << Game2048::Ending::Over;
}

void Test2048::ending() {
    QFETCH(Rows, rows);
    QFETCH(Game2048::Ending, ending);
    Game2048 game;
    setRows(game, rows);
    QCOMPARE(game.ending(), ending);
}

void Test2048::newAttemptForAFixedSeed() {
    Game2048 game;
    platform::setRandomSeed(Seed);
    game.newAttempt();
    QCOMPARE(rowsOf(game), (Rows{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 2, 2}, {0, 0, 0, 0}}));
    QCOMPARE(game.sum(), 4);
    // Every cell outside indexes 1 to 4 in either direction must still be border, so newAttempt
    // leaves the ring alone. A sum of 4 confirms exactly the two 2s.
    for (int i = 0; i < Game2048::GridExtent; ++i) {
        for (int j = 0; j < Game2048::GridExtent; ++j) {
            const bool field = i >= 1 && i <= 4 && j >= 1 && j <= 4;
            if (!field)
                QCOMPARE(game.Grid[i][j], Game2048::BorderValue);
        }
    }
}

// 1000 placements on an empty board. At one chance in ten the expected count of fours is 100, and
// 70 to 130 leaves room for the seeded sequence. On a full board addNumber returns false and
// changes nothing.
void Test2048::newNumberIsAFourOneTimeInTen() {
    Game2048 game;
    platform::setRandomSeed(Seed);
    int fours = 0;
    for (int i = 0; i < 1000; ++i) {
        setRows(game, Rows(4, QList<int>(4, 0)));
        QVERIFY(game.addNumber());
        const int value = game.sum();
        QVERIFY(value == 2 || value == 4);
        fours += value == 4;
    }
    QVERIFY2(fours > 70 && fours < 130, qPrintable(QString::number(fours)));
    setRows(game, StuckBoard);
    QVERIFY(!game.addNumber());
    QCOMPARE(rowsOf(game), StuckBoard);
}

// With CellSize 123 and origin (20,24), cell (2,2) starts at (143,147). It is 124 wide because
// neighbouring cells share a border line. A pixel 5 inside a cell's corner shows its fill colour,
// and x = 19 lies left of the frame and stays white.
void Test2048::paintsNumbersInTheirColours() {
    Game2048 game;
    setRows(game, {{2, 0, 0, 0}, {0, 1024, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 64}});
    platform::Canvas canvas(Tfrm2048::PaintWidth, Tfrm2048::PaintHeight);
    game.paint(canvas);
    const Board2048Geometry board = game.geometry(canvas.width(), canvas.height());
    QCOMPARE(board.CellSize, 123);
    QCOMPARE(QPoint(board.originX, board.originY), QPoint(20, 24));
    QCOMPARE(board.cellRect(2, 2), QRect(143, 147, 124, 124));
    QCOMPARE(canvas.pixel(25, 29), QColor(208, 208, 255));
    QCOMPARE(canvas.pixel(148, 152), QColor(192, 255, 160));
    QCOMPARE(canvas.pixel(20 + 3 * 123 + 5, 24 + 3 * 123 + 5), QColor(128, 160, 160));
    QCOMPARE(canvas.pixel(20 + 123 + 5, 29), QColor(Qt::white));
    // Shared border lines, and the frame of an empty field.
    QCOMPARE(canvas.pixel(143, 100), QColor(Qt::black));
    QCOMPARE(canvas.pixel(20 + 4 * 123, 100), QColor(Qt::black));
    QCOMPARE(canvas.pixel(19, 100), QColor(Qt::white));
    // The digits are black and centred in their cell.
    int dark = 0;
    // Row 147 + 61 crosses the middle of the 1024 cell. More than six black pixels there show that
    // digits were drawn across it.
    for (int x = 143; x < 267; ++x)
        dark += canvas.pixel(x, 147 + 61) == QColor(Qt::black) ? 1 : 0;
    QVERIFY(dark > 6);
}

// The shown window starts from the seeded board, and Score is the board's sum. The 2 in the third
// row and column is also checked on the painted image.
void Test2048::windowStartsWithTwoTwosAndScoreFour() {
    Tfrm2048 form;
    showForm(form);
    QCOMPARE(form.windowTitle(), QStringLiteral("Tarvo-Zerarevuvaviziz 2016 -  - "));
    QCOMPARE(rowsOf(form.Game), (Rows{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 2, 2}, {0, 0, 0, 0}}));
    QCOMPARE(form.Score, 4);
    QCOMPARE(form.Label2->text(), QStringLiteral("4"));
    QCOMPARE(form.lameldung->text(), QString());
    QVERIFY(form.InputEnabled);
    QVERIFY(form.ReportPending);
    QCOMPARE(form.Panel3->text(), QStringLiteral("Spiel 1024"));
    QCOMPARE(form.size(), QSize(766, 567));
    QCOMPARE(form.PaintBox1->shown().pixelColor(20 + 2 * 123 + 5, 24 + 2 * 123 + 5),
             QColor(208, 208, 255));
}

// A push that changes the board adds one new number, and the score is the board sum: 4 + 8 + 2 =
// 14 after Left, and 16 after Up.
void Test2048::windowScoreIncludesTheNewNumber() {
    Tfrm2048 form;
    showForm(form);
    putBoard(form, {{2, 2, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 8}});
    QTest::keyClick(&form, Qt::Key_Left);
    QCOMPARE(form.Direction, int(SlideDirection::Left));
    QCOMPARE(rowsOf(form.Game), (Rows{{4, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {8, 0, 2, 0}}));
    QCOMPARE(form.Score, 14);
    QCOMPARE(form.Label2->text(), QStringLiteral("14"));
    QTest::keyClick(&form, Qt::Key_Up);
    QCOMPARE(form.Direction, int(SlideDirection::Up));
    QCOMPARE(rowsOf(form.Game), (Rows{{4, 0, 2, 0}, {8, 0, 0, 0}, {0, 0, 0, 0}, {0, 2, 0, 0}}));
    QCOMPARE(form.Label2->text(), QStringLiteral("16"));
}

// Left against the wall changes nothing, so no number is added and the score stays 20 (2 + 4 + 8 +
// 4 + 2). The following Down moves tiles and adds a 2, giving 22.
void Test2048::windowAddsNothingAfterAPushThatChangesNothing() {
    Tfrm2048 form;
    showForm(form);
    const Rows wall = {{2, 4, 0, 0}, {8, 0, 0, 0}, {0, 0, 0, 0}, {4, 2, 0, 0}};
    putBoard(form, wall);
    QTest::keyClick(&form, Qt::Key_Left);
    QCOMPARE(rowsOf(form.Game), wall);
    QCOMPARE(form.Label2->text(), QStringLiteral("20"));
    QTest::keyClick(&form, Qt::Key_Down);
    QCOMPARE(rowsOf(form.Game), (Rows{{0, 0, 0, 0}, {2, 0, 0, 0}, {8, 4, 0, 0}, {4, 2, 2, 0}}));
    QCOMPARE(form.Label2->text(), QStringLiteral("22"));
}

// The recorder must stay empty, so the end is reported only in the label. After the stuck board
// fills, the score is 56 + 26 + 12 + 12 = 106 plus the new 2, which gives 108.
void Test2048::windowReportsTheEndOnceAndStartsAgain() {
    MessageRecorder recorder;
    Tfrm2048 form;
    showForm(form);
    // Pushed left, the only empty field is the top right one: neither a 2 nor a 4 there pairs.
    putBoard(form, {{0, 16, 32, 8}, {4, 2, 4, 16}, {2, 4, 2, 4}, {4, 2, 4, 2}});
    QTest::keyClick(&form, Qt::Key_Left);
    const Rows stuck = rowsOf(form.Game);
    QCOMPARE(countOf(stuck, 0), 0);
    QCOMPARE(form.Game.ending(), Game2048::Ending::Over);
    QCOMPARE(form.lameldung->text(), QStringLiteral("Spielende!\nDas reicht noch nicht!"));
    QVERIFY(!form.InputEnabled);
    QVERIFY(!form.ReportPending);
    // With input disabled, Right leaves board and score untouched, and the window stays open with
    // no result.
    QTest::keyClick(&form, Qt::Key_Right);
    QCOMPARE(rowsOf(form.Game), stuck);
    QCOMPARE(form.Label2->text(), QStringLiteral("108"));
    QCOMPARE(form.modalResult(), int(TTaskForm::mrNone));
    QVERIFY(recorder.messages.isEmpty());

    // The new attempt clears the message, resets the score to 4 and enables input again. The board
    // differs from the first one because the seed is not set again.
    QTest::mouseClick(form.btnNeu, Qt::LeftButton);
    QCOMPARE(form.lameldung->text(), QString());
    QCOMPARE(form.Label2->text(), QStringLiteral("4"));
    QCOMPARE(rowsOf(form.Game), (Rows{{0, 0, 2, 0}, {0, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 0, 0}}));
    QVERIFY(form.InputEnabled);
    QVERIFY(form.ReportPending);
}

// The button takes no focus: Ctrl+N is the way back into the game for a keyboard player.
void Test2048::windowStartsANewTryByKeysAfterTheEnd() {
    Tfrm2048 form;
    showForm(form);
    putBoard(form, {{0, 16, 32, 8}, {4, 2, 4, 16}, {2, 4, 2, 4}, {4, 2, 4, 2}});
    QTest::keyClick(&form, Qt::Key_Left);
    QCOMPARE(form.lameldung->text(), QStringLiteral("Spielende!\nDas reicht noch nicht!"));
    // Focus sits in Memo1, so Ctrl+N and the arrow keys are sent there.
    QCOMPARE(QApplication::focusWidget(), form.Memo1);

    QTest::keyClick(form.Memo1, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(form.lameldung->text(), QString());
    QCOMPARE(form.Label2->text(), QStringLiteral("4"));
    QCOMPARE(rowsOf(form.Game), (Rows{{0, 0, 2, 0}, {0, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 0, 0}}));
    QTest::keyClick(form.Memo1, Qt::Key_Down);
    // Down brings the two 2s to the bottom row in columns 2 and 3, and a new number lands
    // elsewhere.
    QCOMPARE(rowsOf(form.Game).last(), (QList<int>{0, 2, 2, 0}));
    QCOMPARE(form.modalResult(), int(TTaskForm::mrNone));
}

void Test2048::windowWinsByAMergeOnAFullBoard() {
    Tfrm2048 form;
    showForm(form);
    // The board has no empty field, and only the merge of 512 and 512 moves anything. That merge
    // makes 1024 and must close the window with mrOk.
    putBoard(form, {{512, 512, 4, 2}, {4, 2, 8, 4}, {2, 4, 2, 8}, {4, 2, 4, 2}});
    QTest::keyClick(&form, Qt::Key_Right);
    QCOMPARE(form.modalResult(), int(TTaskForm::mrOk));
    QCOMPARE(form.ResultMessage, QStringLiteral("Gratulation. Du hast 1024 erreicht!"));
    QVERIFY(!form.InputEnabled);
    // The window closed with the merge: no new number followed.
    QCOMPARE(rowsOf(form.Game).first(), (QList<int>{0, 1024, 4, 2}));
}

void Test2048::windowKeysWhateverHasFocus() {
    Tfrm2048 form;
    showForm(form);
    // btnNeu takes no focus and is not a default button, so arrows reach the game from any focused
    // widget and Return cannot press it.
    QCOMPARE(form.btnNeu->focusPolicy(), Qt::NoFocus);
    QVERIFY(!form.btnNeu->autoDefault());
    QVERIFY(!form.btnNeu->isDefault());
    form.Memo1->setFocus();
    QTest::keyClick(form.Memo1, Qt::Key_Right);
    QCOMPARE(rowsOf(form.Game), (Rows{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 4}, {0, 0, 2, 0}}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(rowsOf(form.Game), (Rows{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 2, 2, 4}}));
    QCOMPARE(form.Label2->text(), QStringLiteral("8"));
}

void Test2048::windowEnterAndSpaceDoNothing() {
    Tfrm2048 form;
    showForm(form);
    const Rows board = {{8, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 2}};
    putBoard(form, board);
    // Each key goes both to the window and to the focused widget. None may move tiles, set a modal
    // result or close the window.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape}) {
        QTest::keyClick(&form, key);
        QTest::keyClick(QApplication::focusWidget(), key);
    }
    QCOMPARE(rowsOf(form.Game), board);
    QCOMPARE(form.modalResult(), int(TTaskForm::mrNone));
    QVERIFY(form.isVisible());
}

void Test2048::windowKeepsAKeyDuringAPush() {
    Tfrm2048 form;
    showForm(form);
    const Rows start = {{2, 2, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};
    putBoard(form, start);
    bool arrivedDuringPush = false;
    Rows mergedWhenArrived;
    // The timer fires inside the first push. moving() is still true although the merge is already
    // in the grid. The Up pressed then must be kept and run once the push has finished.
    QTimer::singleShot(0, &form, [&] {
        arrivedDuringPush = form.moving();
        mergedWhenArrived = rowsOf(form.Game);
        QTest::keyClick(&form, Qt::Key_Up);
    });
    QTest::keyClick(&form, Qt::Key_Left);
    QVERIFY(arrivedDuringPush);
    QCOMPARE(mergedWhenArrived, (Rows{{4, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}));
    // The second push waited for the first one's new number (bottom row) and took it up.
    QCOMPARE(rowsOf(form.Game), (Rows{{4, 0, 2, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 2, 0, 0}}));
    QCOMPARE(form.Direction, int(SlideDirection::Up));
    // The score 8 is 4 plus the two new 2s, one after each push.
    QCOMPARE(form.Label2->text(), QStringLiteral("8"));
    QVERIFY(!form.moving());
}

void Test2048::windowKeepsNewAttemptDuringAPush() {
    Tfrm2048 form;
    showForm(form);
    putBoard(form, {{2, 2, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 64, 0, 0}});
    // A click on btnNeu and an Up both arrive during the push. The expected board keeps only the
    // fresh attempt's numbers, and the score is 4.
    QTimer::singleShot(0, &form, [&] {
        QTest::mouseClick(form.btnNeu, Qt::LeftButton);
        QTest::keyClick(&form, Qt::Key_Up);
    });
    QTest::keyClick(&form, Qt::Key_Left);
    // The push ended with its new number; then the new attempt, and the arrow was dropped.
    QCOMPARE(rowsOf(form.Game), (Rows{{0, 0, 0, 2}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 2, 0, 0}}));
    QCOMPARE(form.Label2->text(), QStringLiteral("4"));
}

void Test2048::windowClosedDuringAPush_data() {
    QTest::addColumn<bool>("destroy");
    QTest::newRow("closed") << false;
    QTest::newRow("destroyed") << true;
}

// Closing or deleting the window from inside a push must end the push without touching a freed
// object. The QPointer alive shows afterwards whether the form still exists.
void Test2048::windowClosedDuringAPush() {
    QFETCH(bool, destroy);
    auto *form = new Tfrm2048;
    const QPointer<Tfrm2048> alive(form);
    showForm(*form);
    putBoard(*form, {{2, 2, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}});
    // The timer has no context object, so it fires even after the form is gone. The lambda holds
    // the raw pointer.
    QTimer::singleShot(0, [form, destroy] {
        if (destroy)
            delete form;
        else
            form->close();
    });
    // Straight to the handler: a destroyed window cannot take the rest of a simulated key.
    form->links1Click();
    QCOMPARE(alive.isNull(), destroy);
    if (!destroy) {
        // A closed window ends with mrCancel and the merged board, with no new number after the
        // push.
        QCOMPARE(form->modalResult(), int(TTaskForm::mrCancel));
        QCOMPARE(rowsOf(form->Game),
                 (Rows{{4, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}));
        QVERIFY(!form->moving());
        delete form;
    }
}

ADVENT_TEST_MAIN(Test2048)
#include "tst_2048.moc"
