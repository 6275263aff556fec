/*
 * Tests the Fillomino board logic and its game window. The file-local helpers turn five-digit row
 * strings into tables indexed [x][y] from 1 and back, and check the Fillomino rule separately from
 * the board code, so a broken catalogue entry or deal is caught by code that does not share its
 * logic. The board tests deal catalogue entries in all eight orientations, step single cells and
 * test isSolved. The window tests fix the random seed before the form is shown, so the deal is
 * known, and then click through the paint box and read the board state, pixels, timer and verdict.
 * cleanup restores the system clock after each test, because one test fixes it.
 */
#include "grids/FillominoBoard.h"
#include "grids/U_fillomino.h"
#include "platform/Clock.h"
#include "platform/PaintBox.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "tests/support/TestSupport.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>
#include <set>

using grids::FillominoBoard;
using Table = FillominoBoard::Table;

namespace {

// The tables are read and written only at indices 1 to N in both directions. A row string gives y,
// and its character position gives x, so table[x][y] is column-first.
constexpr int N = FillominoBoard::GridSize;

// A board written as five rows of five digits, top row first.
Table tableOf(const QStringList &rows) {
    // The value-initialised table keeps every cell that no row string covers at zero. A missing
    // row gives an empty QString from value(), and a short row gives an empty mid(), and toInt()
    // of either is 0: tableOf({"32"}) sets [1][1]=3 and [2][1]=2 and leaves all other cells empty.
    Table table{};
    for (int y = 1; y <= N; ++y)
        for (int x = 1; x <= N; ++x)
            table[x][y] = rows.value(y - 1).mid(x - 1, 1).toInt();
    return table;
}

// This is the inverse of tableOf for single digits. It is used so that failures print readable
// rows and not raw tables.
QStringList rowsOf(const Table &table) {
    QStringList rows;
    for (int y = 1; y <= N; ++y) {
        QString row;
        for (int x = 1; x <= N; ++x)
            row += QString::number(table[x][y]);
        rows << row;
    }
    return rows;
}

// The cells of the maximal orthogonally connected area of equal numbers around [x][y].
std::set<std::pair<int, int>> regionAt(const Table &table, int x, int y) {
    // Depth-first flood fill with an explicit stack. The set doubles as the visited mark:
    // insert().second is true only for a new cell, so each cell is pushed once and the loop ends.
    std::set<std::pair<int, int>> region{{x, y}};
    std::vector<std::pair<int, int>> open{{x, y}};
    while (!open.empty()) {
        const auto [cx, cy] = open.back();
        open.pop_back();
        const std::pair<int, int> neighbours[] = {
            {cx - 1, cy}, {cx + 1, cy}, {cx, cy - 1}, {cx, cy + 1}};
        for (const auto &[nx, ny] : neighbours) {
            // Every neighbour is compared with the start cell's value, so zeros form areas too.
            // The bounds test comes first, so no index outside 1..N is read.
            if (nx < 1 || nx > N || ny < 1 || ny > N || table[nx][ny] != table[x][y])
                continue;
            if (region.insert({nx, ny}).second)
                open.push_back({nx, ny});
        }
    }
    return region;
}

// Empty when the board is a valid Fillomino: every number 1..4 and every maximal area of equal
// numbers exactly as large as its number (so two areas of one size never touch by a side).
QString regionFault(const Table &table) {
    // Each cell gets its own flood fill, so the whole check is quadratic in the cell count, which
    // is cheap at 5x5. Columns are scanned before rows, and only the first fault found is
    // reported.
    for (int x = 1; x <= N; ++x) {
        for (int y = 1; y <= N; ++y) {
            const int number = table[x][y];
            // A zero (empty) cell fails here before any area is measured. This is how the "empty
            // cell" row is rejected.
            if (number < 1 || number > FillominoBoard::HighestNumber)
                return QStringLiteral("number %1 at [%2][%3]").arg(number).arg(x).arg(y);
            // Touching areas of one number merge into a single larger area, so a size check alone
            // also catches them. Two adjacent 1s give an area of 2 at the first 1.
            const auto size = static_cast<int>(regionAt(table, x, y).size());
            if (size != number)
                return QStringLiteral("area of %1 at [%2][%3] has %4 cells")
                    .arg(number)
                    .arg(x)
                    .arg(y)
                    .arg(size);
        }
    }
    return {};
}

// A given of 0 means a free cell and is skipped. Every non-zero given must equal the solution at
// the same cell.
QString givenFault(const Table &given, const Table &solution) {
    for (int x = 1; x <= N; ++x)
        for (int y = 1; y <= N; ++y)
            if (given[x][y] != 0 && given[x][y] != solution[x][y])
                return QStringLiteral("given %1 at [%2][%3]").arg(given[x][y]).arg(x).arg(y);
    return {};
}

// Bit 0 sets the first Symmetry field, bit 1 the second and bit 2 the third. For example, 5 gives
// {true, false, true}, and 0 to 7 cover every combination.
grids::Symmetry symmetryOf(int bits) {
    return {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
}

// Cells are scanned in reading order (row by row), and the first cell whose given-ness matches is
// returned. If none matches, QPoint() is returned, which is (0,0) and lies off the board.
QPoint firstCell(const Table &given, bool wantGiven) {
    for (int y = 1; y <= N; ++y)
        for (int x = 1; x <= N; ++x)
            if ((given[x][y] != 0) == wantGiven)
                return {x, y};
    return {};
}

} // namespace

class TestFillomino : public QObject {
    Q_OBJECT

    QStringList catalogue;

    // A window shown with a fixed seed, so its deal is known.
    struct Window {
        // The seed is set before show(), because the deal checked in fixedSeedDeal has happened
        // once the constructor returns. Anything drawn while `form` is constructed comes before
        // this line.
        explicit Window(std::uint32_t seed) {
            platform::setRandomSeed(seed);
            form.show();
        }
        // The geometry is computed from the paint box's current size, so clicks land where the
        // board is actually drawn.
        grids::BoardGeometry geometry() const {
            return form.Board.geometryFor(form.u5pb1->width(), form.u5pb1->height());
        }
        // The click goes to the centre of the cell, in the paint box's own coordinates.
        void click(const QPoint &cell, Qt::MouseButton button = Qt::LeftButton) {
            QTest::mouseClick(form.u5pb1, button, Qt::NoModifier,
                              geometry().cellCentre(cell.x(), cell.y()));
        }
        int at(const QPoint &cell) const { return form.Board.Current[cell.x()][cell.y()]; }
        // As a member, `form` is fully constructed before the constructor body sets the seed.
        Tfrmfillo form;
    };

private slots:
    // The catalogue is loaded once for all tests, both for the board tests and for comparing with
    // the window's list.
    void initTestCase() { catalogue = platform::loadResourceLines(QStringLiteral("fillomino")); }
    // cleanup runs after every test, so the fixed clock from clockShowsElapsedTime cannot leak
    // into later tests.
    void cleanup() { platform::clock::useSystemClock(); }

    void catalogueLayout() {
        // The catalogue holds two header lines, then 16 tasks of 11 lines each (a key line plus
        // ten digit lines), then a closing line: 2 + 176 + 1 = 179 lines.
        QCOMPARE(catalogue.size(), 2 + 16 * 11 + 1);
        QCOMPARE(catalogue.first(), QStringLiteral("#5"));
        QCOMPARE(catalogue.at(1), QStringLiteral("16"));
        QCOMPARE(catalogue.last(), QStringLiteral("["));
        // The tasks are stored from 16 down to 5, then from 1 up to 4. Task 1 sits at position 12,
        // so its key line is at 2 + 12 * 11 = 134.
        const int order[] = {16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 1, 2, 3, 4};
        for (int i = 0; i < 16; ++i) {
            const int key = 2 + i * 11;
            QCOMPARE(catalogue.at(key), QStringLiteral("[5-%1").arg(order[i]));
            for (int line = key + 1; line <= key + 10; ++line)
                QVERIFY2(QRegularExpression(QStringLiteral("^[0-4]{5}$"))
                             .match(catalogue.at(line))
                             .hasMatch(),
                         qPrintable(catalogue.at(line)));
        }
    }

    // The checker itself must catch the faults a typo makes.
    void regionRule_data() {
        // Each row pairs a board with the verdict the checker must give.
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("valid");
        // This is the stored solution of task 5-1. The rows after it each change the last row or
        // build a faulty board.
        QTest::newRow("stored 5-1")
            << QStringList{"32422", "32444", "31221", "22444", "33314"} << true;
        // Cell [5][5] goes from 4 to 3. Its neighbours hold 1 and 4, so it forms an area of one
        // cell for the number 3.
        QTest::newRow("one digit changed")
            << QStringList{"32422", "32444", "31221", "22444", "33313"} << false;
        // Cells [4][5] and [5][5] both hold 1, so they form one area of two cells.
        QTest::newRow("two ones touch")
            << QStringList{"32422", "32444", "31221", "22444", "33311"} << false;
        // The 2s in the top-left 2x2 block form an area of 4.
        QTest::newRow("two twos merge")
            << QStringList{"22122", "22122", "33133", "31413", "44444"} << false;
        QTest::newRow("empty cell")
            << QStringList{"32422", "32444", "31221", "22444", "33310"} << false;
    }
    void regionRule() {
        QFETCH(QStringList, rows);
        QFETCH(bool, valid);
        QCOMPARE(regionFault(tableOf(rows)).isEmpty(), valid);
    }

    void everyTaskIsSound_data() {
        QTest::addColumn<int>("task");
        for (int k = 1; k <= 16; ++k)
            QTest::addRow("task %d", k) << k;
    }
    // Each stored solution is a valid Fillomino that its givens agree with, and stays so in every
    // orientation a game may deal it in.
    void everyTaskIsSound() {
        QFETCH(int, task);
        const int key = grids::findLine(catalogue, QStringLiteral("[5-%1").arg(task));
        QVERIFY(key > 0);
        // All eight flag combinations are tried, so every orientation a game may deal is covered.
        for (int bits = 0; bits < 8; ++bits) {
            FillominoBoard board;
            board.deal(catalogue, key, symmetryOf(bits));
            QVERIFY2(regionFault(board.Solution).isEmpty(),
                     qPrintable(regionFault(board.Solution)));
            QVERIFY2(givenFault(board.Given, board.Solution).isEmpty(),
                     qPrintable(givenFault(board.Given, board.Solution)));
            // A fresh deal leaves the player with only the givens entered.
            QCOMPARE(rowsOf(board.Current), rowsOf(board.Given));
        }
    }

    // Comparing both tables checks that one transformation is applied to both the solution and the
    // givens. A deal that turned only one of them would fail here.
    void dealTurnsSolutionAndGivensTogether() {
        const int key = grids::findLine(catalogue, QStringLiteral("[5-16"));
        FillominoBoard board;
        board.deal(catalogue, key, {true, false, true});
        // Task 5-16 transposed, then mirrored left to right.
        QCOMPARE(rowsOf(board.Solution),
                 (QStringList{"33312", "24442", "24221", "43332", "44412"}));
        QCOMPARE(rowsOf(board.Given), (QStringList{"03010", "00042", "20201", "43000", "04010"}));
    }

    // The cell's value runs through a five-step cycle: forward goes 0→1→2→3→4→0, and backward goes
    // 0→4→3→2→1→0.
    void stepCycles_data() {
        QTest::addColumn<QList<bool>>("presses"); // true = forward
        QTest::addColumn<QList<int>>("numbers");
        QTest::newRow("forward round")
            << QList<bool>{true, true, true, true, true} << QList<int>{1, 2, 3, 4, 0};
        QTest::newRow("backward round")
            << QList<bool>{false, false, false, false, false} << QList<int>{4, 3, 2, 1, 0};
        // Trace: two steps forward give 1 and then 2, and three steps back give 1, 0 and then 4,
        // wrapping past empty.
        QTest::newRow("there and back")
            << QList<bool>{true, true, false, false, false} << QList<int>{1, 2, 1, 0, 4};
    }
    void stepCycles() {
        QFETCH(QList<bool>, presses);
        QFETCH(QList<int>, numbers);
        // The board is never dealt, so [2][3] holds no given and can be stepped from 0.
        FillominoBoard board;
        for (int i = 0; i < presses.size(); ++i) {
            // step returns true whenever it changes a free cell.
            QVERIFY(board.step({2, 3}, presses[i]));
            QCOMPARE(board.Current[2][3], numbers[i]);
        }
    }

    void stepLeavesGivensAndOffBoardAlone() {
        FillominoBoard board;
        // The chained assignment makes [1][1] look like a dealt given of 3.
        board.Given[1][1] = board.Current[1][1] = 3;
        const Table before = board.Current;
        // The list holds a given cell and points just off each side of the 1..5 range, plus one
        // far outside it. Each must be refused in both directions.
        for (const QPoint &cell : {QPoint(1, 1), QPoint(0, 1), QPoint(6, 2), QPoint(3, 0),
                                   QPoint(3, 6), QPoint(-4, -4)}) {
            QVERIFY(!board.step(cell, true));
            QVERIFY(!board.step(cell, false));
        }
        QVERIFY(board.Current == before);
    }

    // Only the stored solution counts: another valid filling is not accepted.
    void solvedMeansTheStoredSolution() {
        FillominoBoard board;
        // Even with nothing dealt, the board is not reported as solved.
        QVERIFY(!board.isSolved()); // nothing dealt yet
        board.deal(catalogue, grids::findLine(catalogue, QStringLiteral("[5-1")), {});
        QVERIFY(!board.isSolved());
        board.Current = board.Solution;
        QVERIFY(board.isSolved());
        // This is task 5-1 transposed. It is a valid Fillomino by regionFault, but it differs from
        // the stored solution, so isSolved must say no.
        board.Current = tableOf({"33323", "22123", "44243", "24241", "24144"}); // transposed
        QVERIFY(regionFault(board.Current).isEmpty());
        QVERIFY(!board.isSolved());
    }

    void windowLayout() {
        Tfrmfillo form;
        form.TaskName = QStringLiteral("Fillomino");
        form.show();
        QCOMPARE(form.windowTitle().endsWith(QStringLiteral(" - Fillomino - ")), true);
        // The window and paint box sizes are fixed. The geometry below is taken for the box's
        // 509x500.
        QCOMPARE(form.size(), QSize(702, 500));
        QCOMPARE(form.u5pb1->geometry(), QRect(193, 0, 509, 500));
        QCOMPARE(form.Button1->text(), QStringLiteral("Neues Spiel"));
        QCOMPARE(form.Board.CellSize, 88);
        QCOMPARE(form.Board.FontSize, 40);
        const grids::BoardGeometry geometry = form.Board.geometryFor(509, 500);
        QCOMPARE(QPoint(geometry.x0, geometry.y0), QPoint(34, 25));
        // The label is refreshed by a 200 ms precise timer that runs from the moment the window is
        // shown.
        QCOMPARE(form.Timer1->interval(), 200);
        QCOMPARE(form.Timer1->timerType(), Qt::PreciseTimer);
        QVERIFY(form.Timer1->isActive());
        // The list box holds every catalogue line, including the header and the closing line.
        QCOMPARE(form.ListBox1->count(), catalogue.size());
    }

    // A fixed seed deals a known task in a known orientation.
    void fixedSeedDeal() {
        Window window(2016);
        // Seed 2016 draws task 5, then mirrors it top to bottom and left to right.
        QCOMPARE(window.form.Board.LastTask, 5);
        QCOMPARE(rowsOf(window.form.Board.Solution),
                 (QStringList{"13331", "44442", "13332", "31444", "33422"}));
        QCOMPARE(rowsOf(window.form.Board.Given),
                 (QStringList{"10030", "00040", "13032", "01000", "03002"}));
    }

    // The window for seed 7 must have at least one free cell and at least one given cell for this
    // test to be meaningful.
    void clicksStepFreeCellsOnly() {
        Window window(7);
        const QPoint free = firstCell(window.form.Board.Given, false);
        const QPoint given = firstCell(window.form.Board.Given, true);
        const int givenNumber = window.at(given);
        // Left clicks step forward: i % 5 expects 1, 2, 3, 4 and then 0 after the wrap.
        for (int i = 1; i <= 5; ++i) {
            window.click(free);
            QCOMPARE(window.at(free), i % 5);
        }
        // From 0, a right click steps back to 4. A middle click also steps back, to 3.
        window.click(free, Qt::RightButton);
        QCOMPARE(window.at(free), 4);
        window.click(free, Qt::MiddleButton);
        QCOMPARE(window.at(free), 3);
        window.click(given);
        window.click(given, Qt::RightButton);
        QCOMPARE(window.at(given), givenNumber);
        const Table before = window.form.Board.Current;
        // Both points lie outside the board: (10,10) is left of and above the origin (34,25) from
        // windowLayout, and (500,490) is past five cells of 88 from it. A click there must change
        // nothing.
        QTest::mouseClick(window.form.u5pb1, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QTest::mouseClick(window.form.u5pb1, Qt::LeftButton, Qt::NoModifier, QPoint(500, 490));
        QVERIFY(window.form.Board.Current == before);
    }

    // A given shows white on its colour inside a black ring, an entered number black on the
    // same colour.
    void cellsShowTheirColours() {
        Window window(7);
        const Tfrmfillo &form = window.form;
        const grids::BoardGeometry geometry = window.geometry();
        const QPoint given = firstCell(form.Board.Given, true);
        const QPoint free = firstCell(form.Board.Given, false);
        const int number = window.at(given);
        // Stepping forward `number` times from empty gives the free cell the same number as the
        // given, so both cells use one fill colour.
        for (int i = 0; i < number; ++i)
            window.click(free);
        const QImage shown = form.u5pb1->shown();
        const QColor fill = FillominoBoard::cellColor(number);
        for (const QPoint &cell : {given, free}) {
            const int left = geometry.cellLeft(cell.x());
            const int top = geometry.cellTop(cell.y());
            const int middle = top + geometry.CellSize / 2;
            // A point two pixels inside the corner shows the plain fill for both cells. Six pixels
            // in, at mid-height, the given shows its black ring and the free cell still shows
            // fill.
            QCOMPARE(QColor(shown.pixel(left + 2, top + 2)), fill);
            QCOMPARE(QColor(shown.pixel(left + 6, middle)),
                     cell == given ? QColor(Qt::black) : fill);
        }
        const int left = geometry.cellLeft(given.x());
        const int top = geometry.cellTop(given.y());
        bool whiteDigit = false;
        // The scan covers the middle of the 88-pixel cell, looking for any white pixel of the
        // given's digit.
        for (int x = left + 20; x < left + 70; ++x)
            for (int y = top + 20; y < top + 70; ++y)
                whiteDigit = whiteDigit || QColor(shown.pixel(x, y)) == QColor(Qt::white);
        QVERIFY(whiteDigit);
        // Grey lines between the cells, the navy frame around the board.
        QCOMPARE(QColor(shown.pixel(geometry.cellLeft(3), geometry.cellTop(2) + 40)),
                 QColor(128, 128, 128));
        // The pixel just left of the board origin, 40 pixels down, belongs to the frame.
        QCOMPARE(QColor(shown.pixel(geometry.x0 - 1, geometry.y0 + 40)), QColor(0, 0, 128));
    }

    // Solving by clicks closes the window with the verdict, once.
    void solvedByClicks() {
        Window window(2016);
        Tfrmfillo &form = window.form;
        // Counting `finished` signals shows whether the verdict is given once or more than once.
        QSignalSpy finished(&form, &QDialog::finished);
        QList<QPoint> free;
        // The free cells all start at 0 after the deal, so clicking a cell Solution times from 0
        // gives it its solution.
        for (int x = 1; x <= N; ++x)
            for (int y = 1; y <= N; ++y)
                if (form.Board.Given[x][y] == 0)
                    free << QPoint(x, y);
        QVERIFY(!free.isEmpty());
        const QPoint last = free.takeLast();
        for (const QPoint &cell : free)
            for (int i = 0; i < form.Board.Solution[cell.x()][cell.y()]; ++i)
                window.click(cell);
        // One step short of the last number: not solved yet.
        for (int i = 1; i < form.Board.Solution[last.x()][last.y()]; ++i)
            window.click(last);
        QCOMPARE(form.modalResult(), int(TTaskForm::mrNone));
        QVERIFY(form.Timer1->isActive());
        window.click(last);
        QCOMPARE(form.modalResult(), int(TTaskForm::mrOk));
        QCOMPARE(form.result(), int(TTaskForm::mrOk));
        QCOMPARE(form.ResultMessage, QStringLiteral("Gratulation! Das Puzzle wurde gelöst!"));
        QVERIFY(!form.Timer1->isActive());
        // A later paint sets no second verdict and leaves the clock stopped.
        form.u5pb1Paint();
        QCOMPARE(finished.count(), 1);
        QVERIFY(!form.Timer1->isActive());
    }

    void clockShowsElapsedTime() {
        // The clock is fixed one minute before midnight. After the advance, an elapsed time taken
        // from the time of day alone would not be 01:02:03.
        platform::clock::setFixed(QDateTime(QDate(2016, 12, 24), QTime(23, 59, 0)));
        Window window(3);
        Tfrmfillo &form = window.form;
        QCOMPARE(form.Label1->text(), QStringLiteral("00:00:00"));
        // (1 * 3600 + 2 * 60 + 3) * 1000 = 3,723,000 ms, which is shown as 01:02:03.
        platform::clock::advanceMs((1 * 3600 + 2 * 60 + 3) * 1000); // across midnight
        // The label changes only on a timer tick, so the comparison is retried for up to two
        // seconds.
        QTRY_COMPARE_WITH_TIMEOUT(form.Label1->text(), QStringLiteral("01:02:03"), 2000);
        // A new game starts the clock again.
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        // If the new game did not reset the start time, the label would show 01:02:08 here, not
        // 00:00:05.
        platform::clock::advanceMs(5000);
        QTRY_COMPARE_WITH_TIMEOUT(form.Label1->text(), QStringLiteral("00:00:05"), 2000);
    }

    void newGamesNeverRepeatTheTask() {
        // Seed 99 makes the 200 draws repeatable, so the check that all 16 tasks appear is not
        // left to chance.
        Window window(99);
        std::set<int> seen{window.form.Board.LastTask};
        for (int i = 0; i < 200; ++i) {
            const int before = window.form.Board.LastTask;
            QTest::mouseClick(window.form.Button1, Qt::LeftButton);
            QVERIFY(window.form.Board.LastTask >= 1 && window.form.Board.LastTask <= 16);
            QVERIFY(window.form.Board.LastTask != before);
            // Each new game clears every entry back to the givens.
            QVERIFY(window.form.Board.Current == window.form.Board.Given);
            seen.insert(window.form.Board.LastTask);
        }
        QCOMPARE(int(seen.size()), 16);
    }

    void closeBoxGivesNoVerdict() {
        // Closing through the close box gives a cancel result with no message, and the timer must
        // stop as it does after a solve.
        Window window(5);
        window.form.close();
        QCOMPARE(window.form.result(), int(TTaskForm::mrCancel));
        QVERIFY(window.form.ResultMessage.isEmpty());
        QVERIFY(!window.form.Timer1->isActive());
    }
};

ADVENT_TEST_MAIN(TestFillomino)
#include "tst_fillomino.moc"
