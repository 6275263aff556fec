/*
 * Tests the Akari board and window against the built-in puzzle, which initTestCase loads once into
 * `lines` for every test. solutionFault checks the stored solution from the text alone. The board
 * tests call setUp, toggle, RecomputeLight and isSolved directly. The window tests drive TfrmAkari
 * through the Window helper, which pins the random orientation with a fixed seed and then clicks
 * cells at their on-screen centres. Lit is treated as a count of the lamps shining on each cell,
 * so removing one lamp leaves a cell lit if another lamp still reaches it.
 */
#include "grids/AkariBoard.h"
#include "grids/U_Akari.h"
#include "platform/PaintBox.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "tests/support/TestSupport.h"

#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <set>

using grids::AkariBoard;
using Table = AkariBoard::Table;

namespace {

// The puzzle's width and height; loops run 1..N because index 0 is the frame, as setUpReadsCodes
// checks.
constexpr int N = AkariBoard::GridSize;
constexpr std::uint32_t IdentitySeed = 20; // draws no transform
constexpr std::uint32_t AllTurnsSeed = 4;  // draws all three

using Cells = std::set<std::pair<int, int>>;

// The puzzle as written: line k is column k from top to bottom.
QChar codeAt(const QStringList &lines, int x, int y) {
    return lines.at(x).at(y - 1);
}
// Only 'x' and 'o' (white with a solution lamp) are white; 's' and the digits 0 to 4, the other
// codes puzzleData allows, are walls.
bool whiteCode(QChar code) {
    return code == QLatin1Char('x') || code == QLatin1Char('o');
}

// Checks the stored solution straight from the text, independent of the board class: every
// white cell lit, no lamp in another's light, every number met. Empty when sound.
QString solutionFault(const QStringList &lines) {
    // Out-of-range coordinates count as not white, which stops each light ray at the edge and lets
    // the wall counts below look past the border without reading outside the text.
    const auto white = [&](int x, int y) {
        return x >= 1 && x <= N && y >= 1 && y <= N && whiteCode(codeAt(lines, x, y));
    };
    const auto lamp = [&](int x, int y) {
        return white(x, y) && codeAt(lines, x, y) == QLatin1Char('o');
    };
    Cells lit;
    for (int x = 1; x <= N; ++x) {
        for (int y = 1; y <= N; ++y) {
            if (!lamp(x, y))
                continue;
            // A lamp lights its own cell; each ray then walks on until the first wall or edge.
            lit.insert({x, y});
            for (const auto &[dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                for (int cx = x + dx, cy = y + dy; white(cx, cy); cx += dx, cy += dy) {
                    // A lamp reached by another lamp's ray is a fault; the scan runs column by
                    // column, so the message names the lamp found first.
                    if (lamp(cx, cy))
                        return QStringLiteral("lamps [%1][%2] and [%3][%4] see each other")
                            .arg(x)
                            .arg(y)
                            .arg(cx)
                            .arg(cy);
                    lit.insert({cx, cy});
                }
            }
        }
    }
    // Second pass, once all light is known: the first dark white cell or numbered wall with the
    // wrong count of neighbouring lamps ends the check.
    for (int x = 1; x <= N; ++x) {
        for (int y = 1; y <= N; ++y) {
            const QChar code = codeAt(lines, x, y);
            if (white(x, y) && !lit.count({x, y}))
                return QStringLiteral("[%1][%2] stays dark").arg(x).arg(y);
            if (code.isDigit()) {
                // Each bool adds 0 or 1, and neighbours off the board count 0, so the wall "1" at
                // [1][3] counts only [1][2], [2][3] and [1][4].
                const int lamps = lamp(x - 1, y) + lamp(x + 1, y) + lamp(x, y - 1) + lamp(x, y + 1);
                if (lamps != code.digitValue())
                    return QStringLiteral("wall [%1][%2] has %3 lamps").arg(x).arg(y).arg(lamps);
            }
        }
    }
    return {};
}

// Collects every cell whose light count is not zero, scanning indices 0 to 15 rather than 1..N so
// that light written into the frame would show up too.
Cells litCells(const AkariBoard &board) {
    Cells cells;
    for (int x = 0; x < 16; ++x)
        for (int y = 0; y < 16; ++y)
            if (board.Lit[x][y] != 0)
                cells.insert({x, y});
    return cells;
}

// Bits 0, 1 and 2 set the first, second and third field of grids::Symmetry, so 0 to 7 give every
// combination and 7 gives {true, true, true}.
grids::Symmetry symmetryOf(int bits) {
    return {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
}

} // namespace

class TestAkari : public QObject {
    Q_OBJECT

    QStringList lines;

    // An untransformed board (default Symmetry), so its cell [x][y] is exactly codeAt(lines, x,
    // y).
    AkariBoard plainBoard() const {
        AkariBoard board;
        board.setUp(lines, {});
        return board;
    }

    // A shown window whose board was set up again with a fixed seed (showing reseeds from the
    // clock).
    struct Window {
        // The seed must be set after show(), which reseeds; the click on Button1 then deals again
        // with this seed, so the orientation is known.
        explicit Window(std::uint32_t seed) {
            form.show();
            platform::setRandomSeed(seed);
            QTest::mouseClick(form.Button1, Qt::LeftButton);
        }
        // Recomputed from the paint box's current size on each call, so clicks land on the cells
        // as they are drawn now.
        grids::BoardGeometry geometry() const {
            return form.Board.geometryFor(form.Paintbox1->width(), form.Paintbox1->height());
        }
        void click(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
            QTest::mouseClick(form.Paintbox1, button, Qt::NoModifier, geometry().cellCentre(x, y));
        }
        TfrmAkari form;
    };

private slots:
    void initTestCase() { lines = platform::loadResourceLines(QStringLiteral("akari")); }

    void puzzleData() {
        // The two "[" lines around the ten columns.
        QCOMPARE(lines.size(), 12);
        QCOMPARE(lines.first(), QStringLiteral("["));
        QCOMPARE(lines.last(), QStringLiteral("["));
        int walls = 0, numbers = 0, lamps = 0;
        for (int x = 1; x <= N; ++x) {
            QVERIFY2(
                QRegularExpression(QStringLiteral("^[xos0-4]{10}$")).match(lines.at(x)).hasMatch(),
                qPrintable(lines.at(x)));
            for (int y = 1; y <= N; ++y) {
                const QChar code = codeAt(lines, x, y);
                walls += whiteCode(code) ? 0 : 1;
                numbers += code.isDigit() ? 1 : 0;
                lamps += code == QLatin1Char('o') ? 1 : 0;
            }
        }
        // Digits count as walls too: 14 walls, of which 12 carry a number, leaving 2 plain 's'
        // walls.
        QCOMPARE(walls, 14);
        QCOMPARE(numbers, 12);
        QCOMPARE(lamps, 17);
        QVERIFY2(solutionFault(lines).isEmpty(), qPrintable(solutionFault(lines)));
    }

    // The checker itself must catch the faults a typo makes.
    void solutionCheckerCatchesTypos_data() {
        // Each row changes one character: column picks the line and row is the 1-based character,
        // as in codeAt; every such typo must make the checker report something.
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<QChar>("code");
        QTest::newRow("lamp removed") << 1 << 2 << QChar('x');
        QTest::newRow("lamp added") << 1 << 4 << QChar('o');
        QTest::newRow("number changed") << 6 << 4 << QChar('2');
        QTest::newRow("wall opened") << 4 << 7 << QChar('x');
    }
    void solutionCheckerCatchesTypos() {
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(QChar, code);
        QStringList typo = lines;
        typo[column][row - 1] = code;
        QVERIFY(!solutionFault(typo).isEmpty());
    }

    void setUpReadsCodes() {
        const AkariBoard board = plainBoard();
        // CellType holds a wall's number plus one, so the wall "1" reads 2 and the wall "0" reads
        // 1, while wallNumber gives -1 for a plain wall.
        QCOMPARE(board.CellType[1][1], AkariBoard::WhiteCell);
        QCOMPARE(board.CellType[1][2], AkariBoard::SolutionLampCell);
        QCOMPARE(board.SolutionLamp[1][2], 1);
        QCOMPARE(board.CellType[1][3], 2); // the wall "1"
        QCOMPARE(board.wallNumber(1, 3), 1);
        QCOMPARE(board.CellType[7][2], 1); // the wall "0"
        QCOMPARE(board.wallNumber(7, 2), 0);
        QCOMPARE(board.CellType[1][10], AkariBoard::PlainWall);
        QCOMPARE(board.wallNumber(1, 10), -1);
        QCOMPARE(board.CellType[0][5], AkariBoard::PlainWall); // the frame stays 0
        // Set-up places no lamp, so nothing is lit.
        QVERIFY(litCells(board).empty());
    }

    // In every orientation the solution lamps still solve the board and never see each other.
    void solutionSolvesEveryOrientation_data() {
        QTest::addColumn<int>("bits");
        for (int bits = 0; bits < 8; ++bits)
            QTest::addRow("transforms %d", bits) << bits;
    }
    void solutionSolvesEveryOrientation() {
        QFETCH(int, bits);
        AkariBoard board;
        board.setUp(lines, symmetryOf(bits));
        // Lamp is assigned directly, so RecomputeLight rebuilds Lit from it before isSolved looks
        // at the light.
        board.Lamp = board.SolutionLamp;
        board.RecomputeLight();
        QVERIFY(board.isSolved());
        // Lit counts the lamps shining on a cell, so 1 on a lamp cell means only its own light
        // reaches it.
        for (int x = 1; x <= N; ++x)
            for (int y = 1; y <= N; ++y)
                if (board.Lamp[x][y] != 0)
                    QCOMPARE(board.Lit[x][y], 1); // lit by itself only
    }

    void transformsMoveWallsAndLampsTogether() {
        AkariBoard board;
        board.setUp(lines, {true, true, true});
        // Transposed, then mirrored both ways: [x][y] comes from [11 - y][11 - x].
        QCOMPARE(board.wallNumber(9, 4), 0);    // the "0" at [7][2]
        QCOMPARE(board.wallNumber(6, 2), 3);    // the "3" at [9][5]
        QCOMPARE(board.SolutionLamp[9][10], 1); // the lamp at [1][2]
        // [1][2] now takes [9][10], which holds no lamp, so the lamp really moved with the walls.
        QCOMPARE(board.SolutionLamp[1][2], 0);
    }

    void lampLightsUpToWalls() {
        AkariBoard board = plainBoard();
        QVERIFY(board.toggle({1, 1}));
        QCOMPARE(board.Lamp[1][1], 1);
        QCOMPARE(litCells(board), (Cells{{1, 1}, {1, 2}, {2, 1}})); // walls at [1][3] and [3][1]

        board = plainBoard();
        // The row ray of [5][1] stops at the wall [3][1] on the left and reaches the edge on the
        // right, giving [4][1] to [10][1]; the column loop adds [5][1] itself.
        QVERIFY(board.toggle({5, 1}));
        Cells expected{{4, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}};
        for (int y = 1; y <= N; ++y)
            expected.insert({5, y}); // an open column from edge to edge
        QCOMPARE(litCells(board), expected);
    }

    // [1][2] is lit by [1][1] and by the row of [4][2]; after [4][2] is placed and removed, its
    // count must fall back to 1, not 0.
    void removingALampDarkensOnlyItsOwnLight() {
        AkariBoard onlySecond = plainBoard();
        QVERIFY(onlySecond.toggle({1, 4}));
        AkariBoard board = plainBoard();
        QVERIFY(board.toggle({1, 1}));
        QVERIFY(board.toggle({1, 4}));
        QVERIFY(board.toggle({4, 2})); // its row reaches [1][2], which [1][1] lights too
        QVERIFY(board.toggle({4, 2}));
        QCOMPARE(board.Lit[1][2], 1);
        QCOMPARE(board.Lit[3][2], 0);
        // Removing [1][1] last must leave exactly the tables of a board that only ever held
        // [1][4].
        QVERIFY(board.toggle({1, 1}));
        QCOMPARE(board.Lit, onlySecond.Lit);
        QCOMPARE(board.Lamp, onlySecond.Lamp);
    }

    // Refused cells: a lit cell without a lamp, both kinds of wall, and cells off the board, even
    // far outside the table.
    void forbiddenTogglesChangeNothing_data() {
        QTest::addColumn<QPoint>("cell");
        QTest::newRow("lit without lamp") << QPoint(1, 2);
        QTest::newRow("numbered wall") << QPoint(1, 3);
        QTest::newRow("plain wall") << QPoint(1, 10);
        QTest::newRow("left of the board") << QPoint(0, 5);
        QTest::newRow("below the board") << QPoint(5, 11);
        QTest::newRow("far away") << QPoint(-3, 40);
    }
    void forbiddenTogglesChangeNothing() {
        QFETCH(QPoint, cell);
        AkariBoard board = plainBoard();
        QVERIFY(board.toggle({1, 1}));
        // Copies taken after a real lamp was placed, so the check also shows that existing light
        // is kept.
        const Table lamps = board.Lamp;
        const Table lit = board.Lit;
        QVERIFY(!board.toggle(cell));
        QCOMPARE(board.Lamp, lamps);
        QCOMPARE(board.Lit, lit);
    }

    void verdictNeedsEveryNumberAndLight() {
        AkariBoard board = plainBoard();
        QVERIFY(!AkariBoard().isSolved()); // never set up
        QVERIFY(!board.isSolved());
        // Starting from the solution, each step breaks one rule: the missing lamp leaves cells
        // dark, and the extra lamp breaks the "0".
        board.Lamp = board.SolutionLamp;
        board.Lamp[6][1] = 0; // [6][1] lights row 1 and column 6 down to the wall
        board.RecomputeLight();
        QVERIFY(!board.isSolved());
        board.Lamp[6][1] = 1;
        board.Lamp[8][2] = 1; // beside the "0" at [7][2]
        board.RecomputeLight();
        QVERIFY(!board.isSolved());
        // The verdict may come with a removal.
        QVERIFY(board.toggle({8, 2}));
        QVERIFY(board.isSolved());
    }

    void windowLayout() {
        TfrmAkari form;
        form.TaskName = QStringLiteral("Licht");
        form.show();
        QVERIFY(form.windowTitle().endsWith(QStringLiteral(" - Licht - ")));
        QCOMPARE(form.size(), QSize(780, 564));
        QCOMPARE(form.Paintbox1->geometry(), QRect(193, 0, 587, 564));
        QCOMPARE(form.Button1->text(), QStringLiteral("Zurücksetzen"));
        QCOMPARE(form.Board.CellSize, 50);
        QCOMPARE(form.Board.FontSize, 25);
        // The geometry is computed for the paint box's own size, 587 by 564.
        const grids::BoardGeometry geometry = form.Board.geometryFor(587, 564);
        QCOMPARE(QPoint(geometry.x0, geometry.y0), QPoint(43, 27));
        QCOMPARE(form.ListBox1->count(), 12);
        QVERIFY(litCells(form.Board).empty());
        QCOMPARE(form.LampPicture.size(), QSize(38, 37));
    }

    void resetDealsAFixedOrientation() {
        Window window(AllTurnsSeed);
        // With AllTurnsSeed the dealt board matches the full transform of
        // transformsMoveWallsAndLampsTogether, so the same two checks hold.
        QCOMPARE(window.form.Board.wallNumber(9, 4), 0);
        QCOMPARE(window.form.Board.SolutionLamp[9][10], 1);
    }

    void clicksToggleLampsWithAnyButton_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }
    void clicksToggleLampsWithAnyButton() {
        QFETCH(Qt::MouseButton, button);
        Window window(IdentitySeed);
        TfrmAkari &form = window.form;
        window.click(1, 1, button);
        QCOMPARE(form.Board.Lamp[1][1], 1);
        QCOMPARE(litCells(form.Board), (Cells{{1, 1}, {1, 2}, {2, 1}}));
        window.click(1, 2, button); // lit: no lamp may go there
        window.click(1, 3, button); // a wall
        QCOMPARE(form.Board.Lamp[1][2], 0);
        QCOMPARE(form.Board.Lamp[1][3], 0);
        window.click(1, 1, button);
        QCOMPARE(form.Board.Lamp[1][1], 0);
        QVERIFY(litCells(form.Board).empty());
    }

    // Light in yellow, walls black with white numbers, the lamp picture on its cell.
    void boardShowsLightAndLamp() {
        Window window(IdentitySeed);
        TfrmAkari &form = window.form;
        const grids::BoardGeometry geometry = window.geometry();
        window.click(1, 1);
        const QImage shown = form.Paintbox1->shown();
        // Reads the shown image at a pixel offset from a cell's top-left corner.
        const auto at = [&](int x, int y, int dx, int dy) {
            return QColor(shown.pixel(geometry.cellLeft(x) + dx, geometry.cellTop(y) + dy));
        };
        const QColor light(255, 255, 176);
        QCOMPARE(at(1, 2, 3, 3), light);
        QCOMPARE(at(2, 1, 3, 3), light);
        QCOMPARE(at(1, 4, 3, 3), QColor(Qt::white)); // beyond the wall
        QCOMPARE(at(1, 10, 3, 3), QColor(Qt::black));
        // The first pixel column of cell [3][2], halfway down, is grey.
        QCOMPARE(at(3, 2, 0, 25), QColor(128, 128, 128));
        bool whiteDigit = false;
        // The digit's exact pixels depend on the font, so any white pixel in the inner 30 by 30
        // square of the wall "1" counts.
        for (int dx = 10; dx < 40; ++dx)
            for (int dy = 10; dy < 40; ++dy)
                whiteDigit = whiteDigit || at(1, 3, dx, dy) == QColor(Qt::white);
        QVERIFY(whiteDigit);
        // The lamp: its picture's pixels where it is not white, the light around it.
        QCOMPARE(at(1, 1, 3, 3), light);
        // The picture is drawn with its top-left corner 20 pixels up and to the left of the cell
        // centre.
        const QPoint corner = geometry.cellCentre(1, 1) - QPoint(20, 20);
        int lampPixels = 0;
        for (int x = 0; x < form.LampPicture.width(); ++x) {
            for (int y = 0; y < form.LampPicture.height(); ++y) {
                const QRgb picture = form.LampPicture.pixel(x, y);
                // Transparent pixels show the light behind them and are skipped.
                if (qAlpha(picture) == 0)
                    continue;
                ++lampPixels;
                QCOMPARE(QColor(shown.pixel(corner + QPoint(x, y))), QColor(picture));
            }
        }
        // More than 300 compared pixels, so the loop cannot pass on an almost empty picture.
        QVERIFY(lampPixels > 300);
    }

    void solvedByClicks() {
        Window window(AllTurnsSeed);
        TfrmAkari &form = window.form;
        QSignalSpy finished(&form, &QDialog::finished);
        QList<QPoint> lamps;
        // The lamps are read from the dealt board, so they are already in their transformed
        // places.
        for (int x = 1; x <= N; ++x)
            for (int y = 1; y <= N; ++y)
                if (form.Board.SolutionLamp[x][y] != 0)
                    lamps << QPoint(x, y);
        QCOMPARE(lamps.size(), 17);
        for (const QPoint &cell : lamps) {
            // No verdict may come before the last lamp.
            QCOMPARE(form.modalResult(), int(TTaskForm::mrNone));
            window.click(cell.x(), cell.y());
            QCOMPARE(form.Board.Lamp[cell.x()][cell.y()], 1);
        }
        QCOMPARE(form.result(), int(TTaskForm::mrOk));
        QCOMPARE(form.ResultMessage,
                 QStringLiteral("Gratulation! Aufgabe wurde erfolgreich gelöst!"));
        // A further paint after the verdict must not finish the dialog a second time, so finished
        // fires once.
        form.Paintbox1Paint();
        QCOMPARE(finished.count(), 1);
    }

    // A lamp beside the "0" keeps the verdict back until it is clicked away.
    void verdictOnRemoval() {
        Window window(IdentitySeed);
        TfrmAkari &form = window.form;
        // The lamps are set directly, bypassing toggle; the paint must give no verdict while the
        // extra lamp breaks the "0", and the click that removes it brings the verdict.
        form.Board.Lamp = form.Board.SolutionLamp;
        form.Board.Lamp[8][2] = 1;
        form.Board.RecomputeLight();
        form.Paintbox1Paint();
        QCOMPARE(form.modalResult(), int(TTaskForm::mrNone));
        window.click(8, 2);
        QCOMPARE(form.result(), int(TTaskForm::mrOk));
    }

    void resetRemovesAllLamps() {
        Window window(IdentitySeed);
        TfrmAkari &form = window.form;
        window.click(1, 1);
        window.click(5, 4);
        // A different seed for the reset, so the check on [9][4] shows that the fully transformed
        // board was dealt and every lamp cleared.
        platform::setRandomSeed(AllTurnsSeed);
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        QCOMPARE(form.Board.Lamp, Table{});
        QVERIFY(litCells(form.Board).empty());
        QCOMPARE(form.Board.wallNumber(9, 4), 0);
        QCOMPARE(form.modalResult(), int(TTaskForm::mrNone));
    }

    void closeBoxGivesNoVerdict() {
        Window window(IdentitySeed);
        // Closing by the close box ends with mrCancel and no message.
        window.form.close();
        QCOMPARE(window.form.result(), int(TTaskForm::mrCancel));
        QVERIFY(window.form.ResultMessage.isEmpty());
    }
};

ADVENT_TEST_MAIN(TestAkari)
#include "tst_akari.moc"
