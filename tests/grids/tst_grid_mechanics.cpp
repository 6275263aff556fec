/*
 * Tests the shared grid helpers: seeded task drawing, finding key lines in a catalogue, reading
 * digits, board transforms, board geometry and hit testing, frame drawing, the one-time verdict,
 * catalogue copying and the elapsed clock. Any test that draws calls platform::setRandomSeed
 * first, because its expected numbers follow from that seed. The helpers in the anonymous
 * namespace build a numbered 3 x 3 board inside a frame of -1. A test can then check both the new
 * arrangement and that storage outside the range kept its values. The clock test fixes the
 * platform clock and then switches back to the system clock.
 */
#include "tests/support/TestSupport.h"

#include "common/UTaskForm.h"
#include "grids/ElapsedClock.h"
#include "grids/GridMechanics.h"
#include "platform/Canvas.h"
#include "platform/Clock.h"
#include "platform/Random.h"

#include <QListWidget>
#include <array>

namespace {

using Table3 = std::array<std::array<int, 5>, 5>;

// A 3 x 3 board in storage 0..4 whose cell [x][y] holds 10 * x + y; the frame cells hold -1.
Table3 numberedBoard() {
    // std::array of int is left uninitialised here, so every column is filled with -1 first;
    // otherwise the frame cells checked by frameUntouched would hold indeterminate values.
    Table3 table;
    for (auto &column : table)
        column.fill(-1);
    // Storage indices 1..3 are the board; indices 0 and 4 stay as the frame.
    for (int x = 1; x <= 3; ++x)
        for (int y = 1; y <= 3; ++y)
            table[x][y] = 10 * x + y;
    return table;
}

// Rows top to bottom as text, for readable comparisons: "11 21 31/12 22 32/13 23 33".
QString rowsOf(const Table3 &table) {
    // Storage is [x][y], so the loops run y outside and x inside to print row by row rather than
    // column by column.
    QStringList rows;
    for (int y = 1; y <= 3; ++y) {
        QStringList cells;
        for (int x = 1; x <= 3; ++x)
            cells << QString::number(table[x][y]);
        rows << cells.join(' ');
    }
    return rows.join('/');
}

// Each i from 0 to 4 checks one cell on each of the four frame lines; the corners are checked
// twice.
bool frameUntouched(const Table3 &table) {
    for (int i = 0; i <= 4; ++i)
        if (table[0][i] != -1 || table[4][i] != -1 || table[i][0] != -1 || table[i][4] != -1)
            return false;
    return true;
}

// Indices used below: "#5" at 0, "[5-1" at 4, "#6" at 6, "[13" at 8, "[1" at 10, "[" at 12, "#4"
// at 13 and a second "[1" at 15. The line after each "#" header is the section's task count.
const QStringList twoSections = {"#5",  "2", "[5-2", "a", "[5-1", "b",  "#6", "13",
                                 "[13", "c", "[1",   "d", "[",    "#4", "1",  "[1"};

} // namespace

class TestGridMechanics : public QObject {
    Q_OBJECT

private slots:
    void drawTaskNumberFollowsTheSeed() {
        int lastTask = -1;
        platform::setRandomSeed(1);
        // lastTask is passed by reference and updated to the number just drawn.
        QCOMPARE(grids::drawTaskNumber(13, lastTask), 1);
        QCOMPARE(lastTask, 1);
        // The same seed would give 1 again: the draw repeats and takes the next number, 12.
        platform::setRandomSeed(1);
        QCOMPARE(grids::drawTaskNumber(13, lastTask), 12);
        QCOMPARE(lastTask, 12);
    }

    // 500 draws over 13 tasks must never return the previous number twice in a row, must stay in
    // 1..13 and must hit all 13 values.
    void drawTaskNumberNeverRepeatsAndReachesEveryTask() {
        platform::setRandomSeed(77);
        int lastTask = -1;
        QSet<int> seen;
        for (int i = 0; i < 500; ++i) {
            const int previous = lastTask;
            const int k = grids::drawTaskNumber(13, lastTask);
            QVERIFY(k != previous);
            QVERIFY(k >= 1 && k <= 13);
            seen.insert(k);
        }
        QCOMPARE(seen.size(), 13);
    }

    // With one task a repeat cannot be avoided, so the draw must return 1 even though lastTask is
    // already 1.
    void drawTaskNumberOfASingleTaskDoesNotSpin() {
        int lastTask = 1;
        QCOMPARE(grids::drawTaskNumber(1, lastTask), 1);
    }

    void findLineMatchesWholeLines() {
        // Matching is on whole lines, so the "[13" at index 8 does not count as "[1" and the first
        // hit is 10.
        QCOMPARE(grids::findLine(twoSections, "[1"), 10);
        QCOMPARE(grids::findLine(twoSections, "[13"), 8);
        // The third argument is the index where the search starts; from 11 the next "[1" is at 15.
        QCOMPARE(grids::findLine(twoSections, "[1", 11), 15);
        QCOMPARE(grids::findLine(twoSections, "[7"), -1);
    }

    void drawTaskFindsTheKeyInItsSection_data() {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("keyLine");
        // Seed 1 draws random(n) = 0 first, so task 1 of each section.
        QTest::newRow("#5") << "#5"
                            << "[5-" << 1 << 4;
        // The prefix "[" plus number 1 gives the key "[1"; "[13" at 8 lies inside section #6 but
        // is not that key, so the key line is 10.
        QTest::newRow("#6 skips [13") << "#6"
                                      << "[" << 1 << 10;
        // Searching from the "#4" header at 13 onward skips the "[1" at 10 in section #6 and finds
        // 15.
        QTest::newRow("#4 after the others") << "#4"
                                             << "[" << 1 << 15;
    }
    void drawTaskFindsTheKeyInItsSection() {
        QFETCH(QString, section);
        QFETCH(QString, prefix);
        QFETCH(int, number);
        QFETCH(int, keyLine);
        platform::setRandomSeed(1);
        int lastTask = -1;
        const grids::DrawnTask task = grids::drawTask(twoSections, section, prefix, lastTask);
        QCOMPARE(task.number, number);
        QCOMPARE(task.keyLine, keyLine);
        QCOMPARE(lastTask, number);
    }

    void drawTaskWithoutSectionReadsTheCountOnLineZero() {
        const QStringList catalogue = {"2", "[2", "x", "[1", "y", "["};
        int lastTask = 1;
        const grids::DrawnTask task = grids::drawTask(catalogue, QString(), "[", lastTask);
        QCOMPARE(task.number, 2);
        QCOMPARE(task.keyLine, 1);
    }

    // x is 1-based. Positions outside 1..length and non-digit characters give -1, while '0' gives
    // 0, so -1 is the only "no digit" result.
    void digitAtReadsDigitsOnly_data() {
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("digit");
        QTest::newRow("first") << "4.7" << 1 << 4;
        QTest::newRow("dot") << "4.7" << 2 << -1;
        QTest::newRow("last") << "4.7" << 3 << 7;
        QTest::newRow("zero") << "0" << 1 << 0;
        QTest::newRow("past the end") << "4.7" << 4 << -1;
        QTest::newRow("before the start") << "4.7" << 0 << -1;
        QTest::newRow("letter") << "a" << 1 << -1;
    }
    void digitAtReadsDigitsOnly() {
        QFETCH(QString, row);
        QFETCH(int, x);
        QFETCH(int, digit);
        QCOMPARE(grids::digitAt(row, x), digit);
    }

    void transformsRearrangeTheBoardOnly_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("rows");
        // Transpose swaps [x][y] with [y][x], so the top row 11 21 31 becomes 11 12 13.
        QTest::newRow("transpose") << 0 << "11 12 13/21 22 23/31 32 33";
        // Mirroring vertically swaps rows 1 and 3; mirroring horizontally swaps columns 1 and 3.
        QTest::newRow("mirror vertical") << 1 << "13 23 33/12 22 32/11 21 31";
        QTest::newRow("mirror horizontal") << 2 << "31 21 11/32 22 12/33 23 13";
    }
    void transformsRearrangeTheBoardOnly() {
        QFETCH(int, which);
        QFETCH(QString, rows);
        Table3 table = numberedBoard();
        // Checks the starting layout so that a failure below points at the transform and not at
        // the helper.
        QCOMPARE(rowsOf(table), QString("11 21 31/12 22 32/13 23 33"));
        // square(3) covers storage 1..3 on both axes, so frameUntouched must still hold
        // afterwards.
        const grids::CellRange board = grids::CellRange::square(3);
        if (which == 0)
            grids::transpose(table, board);
        else if (which == 1)
            grids::mirrorVertical(table, board);
        else
            grids::mirrorHorizontal(table, board);
        QCOMPARE(rowsOf(table), rows);
        QVERIFY(frameUntouched(table));
    }

    void mirrorsKeepARowOutsideTheirRange() {
        // The number grid keeps its sum row 0 in place when rows are mirrored and moves it
        // with its column when columns are mirrored.
        std::array<std::array<int, 3>, 3> table{};
        // Column x = 0 stays zero, and rows y = 0..2 are filled, so row 0 sits outside the first
        // mirror's range.
        for (int x = 1; x <= 2; ++x)
            for (int y = 0; y <= 2; ++y)
                table[x][y] = 10 * x + y;
        // The range reads as first column, last column, first row, last row: rows 1 and 2 swap, so
        // [1][1] 11 becomes 12 and [2][2] 22 becomes 21, while row 0 keeps 10.
        grids::mirrorVertical(table, {1, 2, 1, 2});
        QCOMPARE(table[1][0], 10);
        QCOMPARE(table[1][1], 12);
        QCOMPARE(table[2][2], 21);
        // Now row 0 is in range and columns 1 and 2 swap on every row: [1][0] gets 20, [2][0] gets
        // 10, and [1][1] gets the 22 that the first mirror left in [2][1].
        grids::mirrorHorizontal(table, {1, 2, 0, 2});
        QCOMPARE(table[1][0], 20);
        QCOMPARE(table[2][0], 10);
        QCOMPARE(table[1][1], 22);
    }

    void symmetryFollowsTheSeedAndKeepsTablesAligned() {
        // Seed 5 draws 0.157, 0.180, 0.569: transpose and mirror vertically, not horizontally.
        platform::setRandomSeed(5);
        const grids::Symmetry symmetry = grids::drawSymmetry();
        QVERIFY(symmetry.transpose);
        QVERIFY(symmetry.mirrorVertical);
        QVERIFY(!symmetry.mirrorHorizontal);

        Table3 numbers = numberedBoard();
        std::array<std::array<QString, 5>, 5> texts;
        for (int x = 1; x <= 3; ++x)
            for (int y = 1; y <= 3; ++y)
                texts[x][y] = QString::number(numbers[x][y]);
        // Transposing gives rows 11 12 13/21 22 23/31 32 33; mirroring vertically then reverses
        // the row order. texts must end up moved in the same way as numbers.
        grids::applySymmetry(symmetry, 3, numbers, texts);
        QCOMPARE(rowsOf(numbers), QString("31 32 33/21 22 23/11 12 13"));
        for (int x = 1; x <= 3; ++x)
            for (int y = 1; y <= 3; ++y)
                QCOMPARE(texts[x][y], QString::number(numbers[x][y]));
    }

    // With the same seed 5, drawMirrors sets both mirrors and never transposes.
    void drawMirrorsUsesTwoDraws() {
        platform::setRandomSeed(5);
        const grids::Symmetry symmetry = grids::drawMirrors();
        QVERIFY(!symmetry.transpose);
        QVERIFY(symmetry.mirrorVertical);
        QVERIFY(symmetry.mirrorHorizontal);
        platform::setRandomSeed(5);
        platform::randomReal();
        platform::randomReal();
        // Two randomReal calls give the generator state to compare against, which shows that
        // drawMirrors consumes exactly two draws.
        const std::uint32_t afterTwo = platform::randomSeed();
        platform::setRandomSeed(5);
        grids::drawMirrors();
        QCOMPARE(platform::randomSeed(), afterTwo);
    }

    void geometryFitsEachBoardInItsBox_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("extraRows");
        QTest::addColumn<int>("yShift");
        QTest::addColumn<int>("cellSize");
        QTest::addColumn<int>("x0");
        QTest::addColumn<int>("y0");
        // The expected values agree with x0 = (width - columns * CellSize) / 2 and y0 = (height -
        // (rows + extraRows) * CellSize) / 2 + yShift, rounding down. For example, Gitter: (898 -
        // 690) / 2 = 104 and (476 - 414) / 2 - 5 = 26.
        QTest::newRow("Sudoku 2D") << 676 << 546 << 6 << 6 << 0 << 0 << 81 << 95 << 30;
        QTest::newRow("Gitter") << 898 << 476 << 10 << 5 << 1 << -5 << 69 << 104 << 26;
        QTest::newRow("Fillomino") << 509 << 500 << 5 << 5 << 0 << -5 << 88 << 34 << 25;
        QTest::newRow("Licht") << 587 << 564 << 10 << 10 << 0 << -5 << 50 << 43 << 27;
    }
    void geometryFitsEachBoardInItsBox() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(int, extraRows);
        QFETCH(int, yShift);
        QFETCH(int, cellSize);
        QFETCH(int, x0);
        QFETCH(int, y0);
        const grids::BoardGeometry geometry =
            grids::BoardGeometry::fit({columns, rows, extraRows, yShift}, width, height);
        QCOMPARE(geometry.CellSize, cellSize);
        QCOMPARE(geometry.x0, x0);
        QCOMPARE(geometry.y0, y0);
    }

    void cellRectsShareTheirBorders() {
        const grids::BoardGeometry geometry = grids::BoardGeometry::fit({6, 6, 0, 0}, 676, 546);
        // A cell rect is CellSize + 1 = 82 pixels wide, so neighbouring cells share a border
        // pixel: the right edge of cell 1 is 95 + 81 = 176, which is the left edge of cell 2.
        QCOMPARE(geometry.cellRect(1, 1), QRect(95, 30, 82, 82));
        QCOMPARE(geometry.cellRect(2, 1).left(), geometry.cellRect(1, 1).right());
        QCOMPARE(geometry.cellRect(6, 6), QRect(95 + 5 * 81, 30 + 5 * 81, 82, 82));
        // The centre adds CellSize / 2 = 40 to the cell's corner.
        QCOMPARE(geometry.cellCentre(3, 2), QPoint(95 + 2 * 81 + 40, 30 + 81 + 40));
        // Text of width 21 and height 30 is moved left by 21 / 2 = 10 and up by 15 from the
        // centre.
        QCOMPARE(geometry.centredText(1, 1, 21, 30), QPoint(95 + 40 - 10, 30 + 40 - 15));
    }

    void hitTestRoundsDown_data() {
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<bool>("onBoard");
        QTest::newRow("top-left pixel") << QPoint(95, 30) << QPoint(1, 1) << true;
        // cellAt gives (pixel - origin) / 81 + 1: 175 - 95 = 80 gives cell 1, 176 - 95 = 81 gives
        // cell 2, and 580 - 95 = 485 gives cell 6.
        QTest::newRow("last pixel of cell 1") << QPoint(175, 110) << QPoint(1, 1) << true;
        QTest::newRow("first pixel of cell 2") << QPoint(176, 111) << QPoint(2, 2) << true;
        QTest::newRow("bottom-right pixel") << QPoint(580, 515) << QPoint(6, 6) << true;
        // Division rounds down also left of the board: 94 - 95 = -1 gives cell 0, and 0 - 95 = -95
        // gives cell -1, not 0.
        QTest::newRow("just left") << QPoint(94, 40) << QPoint(0, 1) << false;
        QTest::newRow("just above") << QPoint(100, 29) << QPoint(1, 0) << false;
        QTest::newRow("far left") << QPoint(0, 40) << QPoint(-1, 1) << false;
        QTest::newRow("just right") << QPoint(581, 40) << QPoint(7, 1) << false;
        QTest::newRow("just below") << QPoint(100, 516) << QPoint(1, 7) << false;
    }
    void hitTestRoundsDown() {
        QFETCH(QPoint, pixel);
        QFETCH(QPoint, cell);
        QFETCH(bool, onBoard);
        const grids::BoardGeometry geometry = grids::BoardGeometry::fit({6, 6, 0, 0}, 676, 546);
        QCOMPARE(geometry.cellAt(pixel.x(), pixel.y()), cell);
        // contains is true only for columns and rows 1..6.
        QCOMPARE(geometry.contains(cell), onBoard);
    }

    void hitTestCoversOnlyThePlayingRows() {
        // The sum line of the number grid takes room but is no cell.
        const grids::BoardGeometry geometry = grids::BoardGeometry::fit({10, 5, 1, -5}, 898, 476);
        // With one extra row, the centre of row 6 maps back to row 6, but contains still rejects
        // it; (10, 5) is the last playable cell.
        const QPoint sumCell =
            geometry.cellAt(geometry.cellCentre(3, 6).x(), geometry.cellCentre(3, 6).y());
        QCOMPARE(sumCell, QPoint(3, 6));
        QVERIFY(!geometry.contains(sumCell));
        QVERIFY(geometry.contains(QPoint(10, 5)));
    }

    void hitTestWithoutCellSizeSelectsNothing() {
        const grids::BoardGeometry geometry =
            grids::BoardGeometry::place({6, 6, 0, 0}, 676, 546, 0);
        QCOMPARE(geometry.cellAt(300, 300), QPoint(0, 0));
        QVERIFY(!geometry.contains(geometry.cellAt(300, 300)));
    }

    void frameIsNavyAndThreePixelsWide() {
        const grids::BoardGeometry geometry = grids::BoardGeometry::fit({6, 6, 0, 0}, 676, 546);
        platform::Canvas canvas(676, 546);
        geometry.drawFrame(canvas);
        const QColor navy(0, 0, 128);
        const int middle = 30 + 3 * 81;
        // The frame covers the three columns x0 - 2 .. x0 (93 to 95); 92 and 96 stay white, as
        // does the inside of the board.
        QCOMPARE(canvas.pixel(95 - 1, middle), navy);
        QCOMPARE(canvas.pixel(95 - 2, middle), navy);
        QCOMPARE(canvas.pixel(95, middle), navy);
        QCOMPARE(canvas.pixel(95 - 3, middle), QColor(Qt::white));
        QCOMPARE(canvas.pixel(95 + 1, middle), QColor(Qt::white));
        QCOMPARE(canvas.pixel(300, middle), QColor(Qt::white));
        // drawFrame must leave the canvas pen at width 1 for the drawing that follows.
        QCOMPARE(canvas.penWidth(), 1);
    }

    void verdictIsSetOnce() {
        TTaskForm form;
        form.show();
        // The first report returns true, sets the modal result to mrOk and stores the message.
        QVERIFY(grids::reportSolved(form, "Gelöst!"));
        QCOMPARE(form.result(), int(TTaskForm::mrOk));
        QCOMPARE(form.ResultMessage, QString("Gelöst!"));
        form.ResultMessage = "unverändert";
        // A second report returns false and changes neither the message nor the modal result.
        QVERIFY(!grids::reportSolved(form, "Gelöst!"));
        QCOMPARE(form.ResultMessage, QString("unverändert"));
        QCOMPARE(form.modalResult(), int(TTaskForm::mrOk));
    }

    void catalogueListIsCopiedLineByLine() {
        QListWidget listBox;
        grids::fillCatalogueList(listBox, "sudoku2d");
        const QStringList copy = grids::catalogueCopy(listBox);
        // 172 = 2 header lines + 13 tasks * (1 key line + 6 solution rows + 6 task rows) + the
        // closing "[".
        QCOMPARE(copy.size(), 172);
        QCOMPARE(copy.first(), QString("#6"));
        QCOMPARE(copy.last(), QString("["));
    }

    void elapsedClockShowsTheTimeSinceStart_data() {
        QTest::addColumn<QTime>("start");
        QTest::addColumn<int>("elapsedMs");
        QTest::addColumn<QString>("text");
        QTest::newRow("just started") << QTime(10, 0) << 0 << "00:00:00";
        // Partial seconds are cut off: 999 ms still shows 00:00:00.
        QTest::newRow("under a second") << QTime(10, 0) << 999 << "00:00:00";
        // 3723000 ms = 3723 s = 1 h 2 min 3 s.
        QTest::newRow("an hour and a bit") << QTime(10, 0) << 3723000 << "01:02:03";
        // Starting at 23:59:30, 75 s later the wall clock reads 00:00:45, but the text shows the
        // 75 s elapsed, 00:01:15.
        QTest::newRow("across midnight") << QTime(23, 59, 30) << 75000 << "00:01:15";
    }
    void elapsedClockShowsTheTimeSinceStart() {
        QFETCH(QTime, start);
        QFETCH(int, elapsedMs);
        QFETCH(QString, text);
        platform::clock::setFixed(QDateTime(QDate(2016, 12, 6), start));
        grids::ElapsedClock clock;
        clock.start();
        platform::clock::advanceMs(elapsedMs);
        QCOMPARE(clock.text(), text);
        // Switches back to the system clock so that later tests do not run against the fixed time.
        platform::clock::useSystemClock();
    }
};

ADVENT_TEST_MAIN(TestGridMechanics)
#include "tst_grid_mechanics.moc"
