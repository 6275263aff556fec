/*
 * Checks the Zgitter puzzle on two levels: the resource catalogue and the board's dealing logic
 * directly, then the window through simulated mouse clicks, the clock and painted pixels. Tables
 * are indexed [x][y] from 1, and row 0 of Current holds the column sums. A negative value marks a
 * free cell. Tests that fix the clock rely on cleanup to restore the system clock, and the window
 * tests pin the random seed to 4 so the deal is known in advance.
 */
#include "tests/support/TestSupport.h"

#include "tests/grids/DamagedData.h"

#include "grids/U_Zgitter.h"
#include "grids/ZgitterBoard.h"
#include "platform/Clock.h"
#include "platform/PaintBox.h"
#include "platform/Random.h"
#include "platform/Resources.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int Columns = grids::ZgitterBoard::Columns;
constexpr int Rows = grids::ZgitterBoard::Rows;

using Table = grids::ZgitterBoard::Table;

// Seed 4 deals task 3 mirrored both ways. Rows top to bottom; "." is a free cell.
const QStringList seedFourSolution = {"6513847920", "7062135849", "4375629018", "6243751890",
                                      "0196287534"};
// Thirty givens, leaving the twenty free cells that solvingGivesTheVerdictOnceAndStopsTheClock
// fills.
const QStringList seedFourTask = {".513847920", "7..2..584.", "4.7.6.90..", "624.75..90",
                                  ".1.6.8...4"};
// Each sum adds one solution column, e.g. column 1 is 6+7+4+6+0 = 23.
const QList<int> seedFourSums = {23, 11, 27, 19, 24, 22, 29, 30, 19, 21};

// Reads row y across the column-major table, so the result can be compared with the string tables
// above.
QString solutionRow(const Table &table, int y) {
    QString row;
    for (int x = 1; x <= Columns; ++x)
        row += QString::number(table[x][y]);
    return row;
}

QString taskRow(const Table &table, int y) {
    QString row;
    for (int x = 1; x <= Columns; ++x)
        row += table[x][y] < 0 ? QString(".") : QString::number(table[x][y]);
    return row;
}

// Why a solution breaks the rules, or an empty text when it keeps them all.
QString ruleBreach(const Table &s) {
    // Ten cells per row and a set equal to all ten digits means each digit appears exactly once.
    for (int y = 1; y <= Rows; ++y) {
        QSet<int> digits;
        for (int x = 1; x <= Columns; ++x)
            digits.insert(s[x][y]);
        if (digits != QSet<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}))
            return QString("row %1 does not hold 0..9").arg(y);
    }
    // Compares every cell with up to eight neighbours, diagonals included, skipping itself and
    // positions off the board, and returns at the first clash found.
    for (int x = 1; x <= Columns; ++x)
        for (int y = 1; y <= Rows; ++y)
            for (int nx = x - 1; nx <= x + 1; ++nx)
                for (int ny = y - 1; ny <= y + 1; ++ny)
                    if ((nx != x || ny != y) && nx >= 1 && nx <= Columns && ny >= 1 && ny <= Rows &&
                        s[nx][ny] == s[x][y])
                        return QString("%1 touches itself at %2,%3").arg(s[x][y]).arg(x).arg(y);
    return QString();
}

} // namespace

class TestZgitter : public QObject {
    Q_OBJECT

    void open(TfrmZgitter &form, std::uint32_t seed) {
        // Seeding before show lets the window tests expect the same task 3 that dealFollowsTheSeed
        // gets from seed 4.
        platform::setRandomSeed(seed);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
    }

    void clickCell(TfrmZgitter &form, int x, int y, Qt::MouseButton button = Qt::LeftButton) {
        // Geometry is derived from the paint box's current size, so clicks land on cell centres
        // whatever the layout gives it.
        const grids::BoardGeometry geometry =
            form.Board.geometryFor(form.Paintbox1->width(), form.Paintbox1->height());
        QTest::mouseClick(form.Paintbox1, button, {}, geometry.cellCentre(x, y));
    }

    // The first free cell, reading row by row.
    QPoint firstFreeCell(const TfrmZgitter &form) {
        for (int y = 1; y <= Rows; ++y)
            for (int x = 1; x <= Columns; ++x)
                if (form.Board.Given[x][y] < 0)
                    return QPoint(x, y);
        // Yields (0,0) when every cell is given.
        return QPoint();
    }

private slots:
    // Runs after each test, so a fixed clock never leaks into the next one.
    void cleanup() { platform::clock::useSystemClock(); }

    // ---- catalogue data --------------------------------------------------------------------

    void catalogueHasItsShape() {
        const QStringList lines = platform::loadResourceLines("zgitter");
        // One count line, twenty blocks of eleven lines (key, five task rows, five solution rows)
        // and a closing "[": 1 + 220 + 1 = 222.
        QCOMPARE(lines.size(), 1 + 20 * 11 + 1);
        QCOMPARE(lines.at(0), QString("20"));
        QCOMPARE(lines.last(), QString("["));
        // Keys run downward, so "[20" opens the first block and "[1" the last.
        for (int i = 0; i < 20; ++i)
            QCOMPARE(lines.at(1 + i * 11), QString("[%1").arg(20 - i));
        // Tasks 1 and 15 are the same puzzle.
        const int one = lines.indexOf("[1");
        const int fifteen = lines.indexOf("[15");
        // Ten lines cover both the task rows and the solution rows.
        QCOMPARE(lines.mid(one + 1, 10), lines.mid(fifteen + 1, 10));
    }

    void everyTaskIsSound_data() {
        QTest::addColumn<int>("task");
        for (int k = 1; k <= 20; ++k)
            QTest::newRow(qPrintable(QString("[%1").arg(k))) << k;
    }
    void everyTaskIsSound() {
        QFETCH(int, task);
        const QStringList lines = platform::loadResourceLines("zgitter");
        const int key = lines.indexOf(QString("[%1").arg(task));
        QVERIFY(key > 0);
        Table solution{};
        int givens = 0;
        for (int y = 1; y <= Rows; ++y) {
            const QString taskLine = lines.at(key + y);
            // Solution rows follow the five task rows, at key+6 to key+10.
            const QString solutionLine = lines.at(key + Rows + y);
            QCOMPARE(taskLine.size(), Columns);
            QCOMPARE(solutionLine.size(), Columns);
            for (int x = 1; x <= Columns; ++x) {
                QVERIFY(solutionLine.at(x - 1).isDigit());
                solution[x][y] = solutionLine.at(x - 1).digitValue();
                const QChar given = taskLine.at(x - 1);
                // Every given must equal the solution digit at the same place.
                QVERIFY2(given == '.' || given == solutionLine.at(x - 1),
                         qPrintable(QString("given at %1,%2").arg(x).arg(y)));
                givens += given != '.';
            }
        }
        QCOMPARE(ruleBreach(solution), QString());
        // Of 50 cells, 29 or 30 are given.
        QVERIFY(givens >= 29 && givens <= 30);
    }

    // ---- dealing ---------------------------------------------------------------------------

    void dealFollowsTheSeed() {
        grids::ZgitterBoard board(platform::loadResourceLines("zgitter"));
        platform::setRandomSeed(4);
        QVERIFY(board.newGame());
        QCOMPARE(board.LastTask, 3);
        for (int y = 1; y <= Rows; ++y) {
            QCOMPARE(solutionRow(board.Solution, y), seedFourSolution.at(y - 1));
            QCOMPARE(taskRow(board.Current, y), seedFourTask.at(y - 1));
        }
        for (int x = 1; x <= Columns; ++x)
            QCOMPARE(board.Current[x][0], seedFourSums.at(x - 1));
        // Before any move the playing table equals the dealt givens, sums row included.
        QVERIFY(board.Given == board.Current);
    }

    void everyDealKeepsTheRulesAndNeverRepeats() {
        grids::ZgitterBoard board(platform::loadResourceLines("zgitter"));
        platform::setRandomSeed(2016);
        QSet<int> seen;
        for (int game = 0; game < 200; ++game) {
            const int previous = board.LastTask;
            QVERIFY(board.newGame());
            // A new game never repeats the task just played.
            QVERIFY(board.LastTask != previous);
            seen.insert(board.LastTask);
            QCOMPARE(ruleBreach(board.Solution), QString());
            for (int x = 1; x <= Columns; ++x) {
                int sum = 0;
                for (int y = 1; y <= Rows; ++y) {
                    sum += board.Solution[x][y];
                    // Free cells may hold any negative marker; anything else must be the solution
                    // digit.
                    QVERIFY(board.Current[x][y] < 0 || board.Current[x][y] == board.Solution[x][y]);
                }
                // Row 0 of Current carries the column sum of the solution.
                QCOMPARE(board.Current[x][0], sum);
            }
        }
        // Over 200 deals all twenty tasks show up.
        QCOMPARE(seen.size(), 20);
    }

    // ---- the window ------------------------------------------------------------------------

    void windowDealsAndPaintsTheBoard() {
        platform::clock::setFixed(QDateTime(QDate(2016, 12, 6), QTime(18, 0, 0)));
        TfrmZgitter form;
        open(form, 4);
        // Form and paint box sizes pin down the cell size 69 and font size 31 checked below.
        QCOMPARE(form.size(), QSize(1091, 476));
        QCOMPARE(form.Paintbox1->geometry(), QRect(193, 0, 898, 476));
        QCOMPARE(form.Board.LastTask, 3);
        QCOMPARE(form.Board.CellSize, 69);
        QCOMPARE(form.Board.FontSize, 31);
        QVERIFY(form.Timer1->isActive());
        QCOMPARE(form.Timer1->interval(), 200);
        QCOMPARE(form.Timer1->timerType(), Qt::PreciseTimer);
        QCOMPARE(form.Label1->text(), QString("00:00:00"));
        const QImage shown = form.Paintbox1->shown();
        QCOMPARE(shown.size(), QSize(898, 476));
        // Navy frame around the five rows; the blue sum line below it.
        QCOMPARE(shown.pixelColor(104 - 1, 26 + 100), QColor(0, 0, 128));
        QCOMPARE(shown.pixelColor(104 + 100, 26 + 5 * 69), QColor(0, 0, 128));
        bool blue = false;
        // Searches the first column of the sum line, starting 3 px below the frame, for any pure
        // blue pixel.
        for (int y = 26 + 5 * 69 + 3; y < 26 + 6 * 69 && !blue; ++y)
            for (int x = 104; x < 104 + 69 && !blue; ++x)
                blue = shown.pixelColor(x, y) == QColor(0, 0, 255);
        QVERIFY(blue);
    }

    // "Neues Spiel" on a damaged catalogue shows the error and leaves the game being played.
    void damagedTaskOnNewGameKeepsTheGame() {
        TfrmZgitter form;
        open(form, 4);
        // A copy, so the table can be compared after the failed deal.
        const grids::ZgitterBoard before = form.Board;
        form.Board.Catalogue = damaged(oneTask::zgitter, 7, "..........");
        MessageRecorder recorder;
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        QCOMPARE(recorder.messages.size(), 1);
        QVERIFY(recorder.messages.first().startsWith("Die eingebauten Daten sind beschädigt: "));
        // The failed deal leaves the board as it was.
        QVERIFY(form.Board.Current == before.Current);
        QVERIFY(form.Timer1->isActive());
        // mrNone means the error does not close the window.
        QCOMPARE(form.modalResult(), int(TTaskForm::mrNone));
        form.Board.Catalogue = oneTask::zgitter;
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        // With the one-task catalogue restored, the only task it can deal is 1.
        QCOMPARE(form.Board.LastTask, 1);
    }

    void leftClicksCycleThroughTheDigits() {
        TfrmZgitter form;
        open(form, 4);
        const QPoint cell = firstFreeCell(form);
        QCOMPARE(cell, QPoint(1, 1));
        // From free (-1), each left click steps up one: 0, 1 … 9.
        for (int expected = 0; expected <= 9; ++expected) {
            clickCell(form, cell.x(), cell.y());
            QCOMPARE(form.Board.Current[cell.x()][cell.y()], expected);
        }
        clickCell(form, cell.x(), cell.y());
        // After 9, the next click frees the cell again.
        QCOMPARE(form.Board.Current[cell.x()][cell.y()], -1);
    }

    void otherButtonsStepBackwards_data() {
        QTest::addColumn<int>("button");
        QTest::newRow("right") << int(Qt::RightButton);
        QTest::newRow("middle") << int(Qt::MiddleButton);
    }
    void otherButtonsStepBackwards() {
        QFETCH(int, button);
        TfrmZgitter form;
        open(form, 4);
        const QPoint cell = firstFreeCell(form);
        const auto mouse = Qt::MouseButton(button);
        clickCell(form, cell.x(), cell.y(), mouse);
        // Stepping back from free wraps straight to 9.
        QCOMPARE(form.Board.Current[cell.x()][cell.y()], 9);
        for (int expected = 8; expected >= 0; --expected) {
            clickCell(form, cell.x(), cell.y(), mouse);
            QCOMPARE(form.Board.Current[cell.x()][cell.y()], expected);
        }
        clickCell(form, cell.x(), cell.y(), mouse);
        QCOMPARE(form.Board.Current[cell.x()][cell.y()], -1);
    }

    void givenCellsAndClicksOffTheBoardChangeNothing() {
        TfrmZgitter form;
        open(form, 4);
        const Table before = form.Board.Current;
        // [2][1] holds a given 5; the sum line and the margins are no cells.
        QCOMPARE(form.Board.Given[2][1], 5);
        clickCell(form, 2, 1);
        clickCell(form, 2, 1, Qt::RightButton);
        // Row Rows+1 is the sum line, which takes no input.
        clickCell(form, 3, Rows + 1);
        QTest::mouseClick(form.Paintbox1, Qt::LeftButton, {}, QPoint(20, 20));
        // x 880 lies right of the last column, which ends at 104+10*69 = 794.
        QTest::mouseClick(form.Paintbox1, Qt::LeftButton, {}, QPoint(880, 200));
        QVERIFY(form.Board.Current == before);
    }

    void clockShowsTheTimeOfTheGame() {
        platform::clock::setFixed(QDateTime(QDate(2016, 12, 6), QTime(23, 59, 0)));
        TfrmZgitter form;
        open(form, 4);
        // Starts at 23:59:00; 65 s later the wall clock reads 00:00:05, yet the elapsed time shows
        // 00:01:05.
        platform::clock::advanceMs(65000);
        // QTRY waits for the 200 ms timer to refresh the label.
        QTRY_COMPARE(form.Label1->text(), QString("00:01:05"));
        // Across midnight it runs on.
        platform::clock::advanceMs(3600000);
        QTRY_COMPARE(form.Label1->text(), QString("01:01:05"));
        // "Neues Spiel" deals another task and starts the clock from zero.
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        // Reset is checked on a different task, so the clock restart is not mistaken for a redeal
        // of the same one.
        QVERIFY(form.Board.LastTask != 3);
        QTRY_COMPARE(form.Label1->text(), QString("00:00:00"));
        platform::clock::advanceMs(2000);
        QTRY_COMPARE(form.Label1->text(), QString("00:00:02"));
    }

    void solvingGivesTheVerdictOnceAndStopsTheClock() {
        platform::clock::setFixed(QDateTime(QDate(2016, 12, 6), QTime(10, 0, 0)));
        TfrmZgitter form;
        open(form, 4);
        platform::clock::advanceMs(7000);
        QTRY_COMPARE(form.Label1->text(), QString("00:00:07"));
        QList<QPoint> free;
        for (int y = 1; y <= Rows; ++y)
            for (int x = 1; x <= Columns; ++x)
                if (form.Board.Given[x][y] < 0)
                    free << QPoint(x, y);
        // Fifty cells minus thirty givens.
        QCOMPARE(free.size(), 20);
        for (const QPoint &cell : free) {
            const int digit = form.Board.Solution[cell.x()][cell.y()];
            // From free, digit+1 clicks reach the digit, e.g. seven clicks for 6.
            for (int click = 0; click <= digit; ++click)
                clickCell(form, cell.x(), cell.y());
            if (cell != free.last())
                QCOMPARE(form.result(), 0);
        }
        QCOMPARE(form.result(), int(TTaskForm::mrOk));
        QCOMPARE(form.ResultMessage, QString("Gratulation! Aufgabe wurde erfolgreich gelöst!"));
        QVERIFY(!form.Timer1->isActive());
        // A further paint neither sets the verdict again nor restarts the clock.
        form.ResultMessage.clear();
        platform::clock::advanceMs(5000);
        // A direct paint call, not waiting for an event.
        form.Paintbox1Paint();
        QCOMPARE(form.ResultMessage, QString());
        QVERIFY(!form.Timer1->isActive());
        // The 5 s advance does not reach the label, so the time stays frozen at the solve.
        QCOMPARE(form.Label1->text(), QString("00:00:07"));
    }
};

ADVENT_TEST_MAIN(TestZgitter)
#include "tst_zgitter.moc"
