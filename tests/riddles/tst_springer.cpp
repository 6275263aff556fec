/*
 * Tests the knight's-tour riddle on an 8 by 5 board. SpringerBoard keeps Feld, indexed
 * [column][row] from 1, where visited squares carry their step number and other squares may be
 * marked Candidate; Step counts the moves made. The helpers turn the board into square labels such
 * as A5, and Window shows a TfrmSpringer and clicks squares on its paint box PB1 through
 * Geometry.squareRect. The tests cover the layout, onward counts, how clicks extend or take back
 * the tour, clicks in the margin and the painted squares. They also cover a full 40-square tour
 * that ends in mrOk, and the reset button.
 */
#include "platform/PaintBox.h"
#include "riddles/U_Springer.h"
#include "tests/support/KnightsTour.h"
#include "tests/support/TestSupport.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Column 1 becomes A, and row r is labelled 6 - r, so row 1 reads 5 and row 5 reads 1; label(1, 1)
// is A5.
QString label(int c, int r) {
    return QChar('A' + c - 1) + QString::number(6 - r);
}

// The squares holding a value, in board order (column by column).
QString squaresWith(const SpringerBoard &board, int value) {
    // Because the scan goes column by column, squares in column B come before squares in column C,
    // so the expected lists in the tables follow that order, as in "B3 C4".
    QStringList squares;
    for (int c = 1; c <= board.Cols; ++c)
        for (int r = 1; r <= board.Rows; ++r)
            if (board.Feld[c][r] == value)
                squares << label(c, r);
    return squares.join(' ');
}

// The visited squares in the order of their numbers.
QString tourOf(const SpringerBoard &board) {
    // Finds each step number by a full scan, so the result lists the tour in move order; with Step
    // 0 the result is empty.
    QStringList squares;
    for (int n = 1; n <= board.Step; ++n)
        squares << squaresWith(board, n);
    return squares.join(' ');
}

// Each Window owns its own form, shown on construction with TaskName set, so every test starts
// from a fresh board.
class Window {
public:
    Window() {
        form.TaskName = QStringLiteral("Springer");
        form.show();
    }
    void click(const QString &label) {
        // square turns a label into the column and row that squareRect expects, and the click goes
        // to the centre of that square in PB1's coordinates.
        const QPoint cell = square(label);
        clickAt(form.Geometry.squareRect(cell.x(), cell.y()).center());
    }
    void clickAt(const QPoint &point) {
        QTest::mouseClick(form.PB1, Qt::LeftButton, Qt::NoModifier, point);
    }
    void play(const QString &labels) {
        // Empty parts are skipped, so an empty string plays no clicks.
        for (const QString &label : labels.split(' ', Qt::SkipEmptyParts))
            click(label);
    }
    TfrmSpringer form;
};

} // namespace

class TestSpringer : public QObject {
    Q_OBJECT
private slots:
    void opensWithEverySquareACandidate() {
        Window window;
        TfrmSpringer &form = window.form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Tarvo-Zerarevuvaviziz 2016 - Springer - "));
        QCOMPARE(form.size(), QSize(727, 556));
        // PB1 sits at the form's top-left corner, so paint-box and form coordinates coincide.
        QCOMPARE(form.PB1->mapTo(&form, QPoint(0, 0)), QPoint(0, 0));
        QCOMPARE(form.PB1->size(), QSize(727, 336));
        QCOMPARE(form.Memo1->geometry(), QRect(144, 16, 569, 201));
        QVERIFY(form.Memo1->isReadOnly());
        QCOMPARE(form.Memo1->focusPolicy(), Qt::ClickFocus);
        QVERIFY(!form.Button1->autoDefault());
        // The board's top-left pixel is at 171, 48 inside PB1.
        QCOMPARE(QPoint(form.Geometry.Left, form.Geometry.Top), QPoint(171, 48));
        // On an empty board all 40 squares are candidates and no step has been taken.
        QCOMPARE(squaresWith(form.Board, SpringerBoard::Candidate).split(' ').size(), 40);
        QCOMPARE(form.Board.Step, 0);
    }

    // A candidate's count includes free squares and other candidates, never visited squares.
    void onwardCounts_data() {
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<QString>("square");
        QTest::addColumn<int>("count");
        // Counts are knight moves that stay on the board. From A5 (column 1, row 1) only B3 and C4
        // can be reached, while D3 in the middle reaches all 8.
        QTest::newRow("a corner of the empty board") << ""
                                                     << "A5" << 2;
        QTest::newRow("an edge of the empty board") << ""
                                                    << "A3" << 4;
        QTest::newRow("the middle of the empty board") << ""
                                                       << "D3" << 8;
        // With the knight on A5, C4 counts A3, B2, D2, E5 and E3 but not the visited A5, which
        // gives 5.
        QTest::newRow("beside the knight") << "A5"
                                           << "C4" << 5;
        QTest::newRow("two visited squares in reach") << "A5 C4 A3"
                                                      << "B5" << 2;
    }
    void onwardCounts() {
        QFETCH(QString, clicks);
        QFETCH(QString, square);
        QFETCH(int, count);
        Window window;
        window.play(clicks);
        const QPoint cell = ::square(square);
        QCOMPARE(window.form.Board.Feld[cell.x()][cell.y()], SpringerBoard::Candidate);
        QCOMPARE(window.form.Board.onwardCount(cell.x(), cell.y()), count);
    }

    // Clicking a candidate moves the knight there, and clicking a free non-candidate square
    // changes nothing. Clicking the square numbered n takes back moves n onward, so A5 C4 E5
    // followed by C4 leaves only A5.
    void clicks_data() {
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<QString>("tour");
        QTest::addColumn<QString>("candidates");
        QTest::newRow("the first move") << "A5"
                                        << "A5"
                                        << "B3 C4";
        QTest::newRow("a second move") << "A5 C4"
                                       << "A5 C4"
                                       << "A3 B2 D2 E5 E3";
        QTest::newRow("a free square changes nothing") << "A5 D1"
                                                       << "A5"
                                                       << "B3 C4";
        QTest::newRow("the last number takes back one move") << "A5 C4 E5 E5"
                                                             << "A5 C4"
                                                             << "A3 B2 D2 E5 E3";
        QTest::newRow("an earlier number takes back from there") << "A5 C4 E5 C4"
                                                                 << "A5"
                                                                 << "B3 C4";
        // After B3 D2 C4 A5, both squares a knight reaches from A5 are visited, so no candidate
        // remains. Clicking A5 and then C4 takes the tour back to B3 D2, whose free moves are B1,
        // C4, E4, F3 and F1.
        QTest::newRow("a dead end shows no candidate") << "B3 D2 C4 A5"
                                                       << "B3 D2 C4 A5"
                                                       << "";
        QTest::newRow("back out of the dead end") << "B3 D2 C4 A5 A5 C4"
                                                  << "B3 D2"
                                                  << "B1 C4 E4 F3 F1";
    }
    // Besides the tour itself, Step must equal the number of visited squares and the form must
    // stay undecided.
    void clicks() {
        QFETCH(QString, clicks);
        QFETCH(QString, tour);
        QFETCH(QString, candidates);
        Window window;
        window.play(clicks);
        QCOMPARE(tourOf(window.form.Board), tour);
        QCOMPARE(window.form.Board.Step, tour.split(' ', Qt::SkipEmptyParts).size());
        QCOMPARE(squaresWith(window.form.Board, SpringerBoard::Candidate), candidates);
        QCOMPARE(window.form.modalResult(), int(TTaskForm::mrNone));
    }

    // The right button on the top-left pixel of A5 and the middle button on the bottom-right pixel
    // of C4 both count as moves, so any button and any pixel inside a square will do.
    void anyButtonSetsTheKnight() {
        Window window;
        const QRect corner = window.form.Geometry.squareRect(1, 1);
        QTest::mouseClick(window.form.PB1, Qt::RightButton, Qt::NoModifier, corner.topLeft());
        QTest::mouseClick(window.form.PB1, Qt::MiddleButton, Qt::NoModifier,
                          window.form.Geometry.squareRect(3, 2).bottomRight());
        QCOMPARE(tourOf(window.form.Board), QStringLiteral("A5 C4"));
    }

    // Clicking the square numbered 1 takes back the whole tour and restores all 40 candidates.
    // From H1 the knight reaches only F2 and G3.
    void takeBackAtOneClearsTheTour() {
        Window window;
        window.play(QStringLiteral("A5 C4 E5 D3"));
        window.click(QStringLiteral("A5"));
        QCOMPARE(window.form.Board.Step, 0);
        QCOMPARE(squaresWith(window.form.Board, SpringerBoard::Candidate).split(' ').size(), 40);
        // Any square may start the tour again.
        window.click(QStringLiteral("H1"));
        QCOMPARE(tourOf(window.form.Board), QStringLiteral("H1"));
        QCOMPARE(squaresWith(window.form.Board, SpringerBoard::Candidate), QStringLiteral("F2 G3"));
    }

    // Off the board, including the pixel rows and columns just outside it.
    void marginClicksChangeNothing_data() {
        QTest::addColumn<QPoint>("point");
        // 170 and 47 lie one pixel before the board's left and top edges, and 555 and 288 are the
        // first pixels past its right and bottom edges. These fit squares of 48 pixels: 171 + 8 ×
        // 48 = 555 and 48 + 5 × 48 = 288.
        QTest::newRow("left of the board") << QPoint(170, 100);
        QTest::newRow("far left") << QPoint(20, 100);
        QTest::newRow("above the board") << QPoint(300, 47);
        QTest::newRow("right of the board") << QPoint(555, 100);
        QTest::newRow("below the board") << QPoint(300, 288);
    }
    // A5 is clicked first so the test can show that neither Feld nor Step changes after a click
    // off the board.
    void marginClicksChangeNothing() {
        QFETCH(QPoint, point);
        Window window;
        window.click(QStringLiteral("A5"));
        const auto before = window.form.Board.Feld;
        window.clickAt(point);
        QCOMPARE(window.form.Board.Feld, before);
        QCOMPARE(window.form.Board.Step, 1);
    }

    void paintsCandidatesAndNumbers() {
        Window window;
        // Reads the painted colour at an offset inside a square. At 8, 24 a candidate shows red,
        // while the visited A5 and the non-candidate D4 show white.
        const auto shown = [&](const QString &label, int dx, int dy) {
            const QPoint cell = square(label);
            const QRect rect = window.form.Geometry.squareRect(cell.x(), cell.y());
            return window.form.PB1->shown().pixelColor(rect.left() + dx, rect.top() + dy);
        };
        QCOMPARE(shown("A5", 8, 24), QColor(255, 0, 0));
        window.click(QStringLiteral("A5"));
        QCOMPARE(shown("A5", 8, 24), QColor(Qt::white));
        QCOMPARE(shown("C4", 8, 24), QColor(255, 0, 0));
        QCOMPARE(shown("D4", 8, 24), QColor(Qt::white));
    }

    // KnightsTour must list all 40 squares. Every click but the last adds one step with no
    // verdict, and the last click completes the tour, giving mrOk, the congratulation text and a
    // closed window.
    void wholeTourClickedToTheVerdict() {
        QCOMPARE(KnightsTour.size(), 40);
        Window window;
        for (int i = 0; i + 1 < KnightsTour.size(); ++i) {
            window.click(KnightsTour[i]);
            QCOMPARE(window.form.Board.Step, i + 1);
            QCOMPARE(window.form.modalResult(), int(TTaskForm::mrNone));
        }
        window.click(KnightsTour.back());
        QCOMPARE(tourOf(window.form.Board), KnightsTour.join(' '));
        QCOMPARE(window.form.modalResult(), int(TTaskForm::mrOk));
        QCOMPARE(window.form.ResultMessage,
                 QStringLiteral("Gratulation! Aufgabe wurde erfolgreich gelöst!"));
        QVERIFY(!window.form.isVisible());
    }

    // Button1 clears the tour back to Step 0 with 40 candidates, and the window title stays the
    // same.
    void resetButtonStartsAnEmptyTour() {
        Window window;
        window.play(QStringLiteral("A5 C4 E5"));
        QTest::mouseClick(window.form.Button1, Qt::LeftButton);
        QCOMPARE(window.form.Board.Step, 0);
        QCOMPARE(squaresWith(window.form.Board, SpringerBoard::Candidate).split(' ').size(), 40);
        QCOMPARE(window.form.windowTitle(),
                 QStringLiteral("Tarvo-Zerarevuvaviziz 2016 - Springer - "));
    }
};

ADVENT_TEST_MAIN(TestSpringer)
#include "tst_springer.moc"
