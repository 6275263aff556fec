/*
 * Checks the digit-guessing game, in which each digit 0..9 is drawn as a symbol and the player
 * picks, on a board of ten symbol rows of ten digit discs, which digit each symbol stands for.
 * showForm seeds the generator after the form is built and before it is shown, and the tests
 * expect FirstSymbols from that, then SecondSymbols after one wrong choice or a reset. State is
 * read from form.Game: SymbolOf maps a digit to its symbol, Candidates[row][digit] marks the discs
 * still offered and Solved marks settled digits. Pictures are checked by cutting rectangles from
 * the painted boxes and comparing them with the loaded bitmaps in one pixel format.
 */
#include "games/U_Zahlenraten.h"
#include "games/ZahlenGame.h"
#include "platform/Random.h"
#include "tests/support/TestSupport.h"

namespace {

constexpr std::uint32_t Seed = 20161209;
// The assignments the seed draws for the first and the second attempt.
const std::array<int, 10> FirstSymbols = {6, 8, 9, 3, 1, 5, 0, 2, 7, 4};
const std::array<int, 10> SecondSymbols = {2, 6, 9, 8, 3, 4, 1, 5, 7, 0};
const QString Wrong = QStringLiteral("Das ist leider falsch!");

// Cuts a rectangle and converts it, so comparing it with a bitmap passed through rgb checks pixels
// whatever the source formats.
QImage piece(const QImage &shown, const QRect &rect) {
    return shown.copy(rect).convertToFormat(QImage::Format_RGB32);
}

QImage rgb(const QImage &bitmap) {
    return bitmap.convertToFormat(QImage::Format_RGB32);
}

// True only if every pixel of the rectangle is pure white, the board's background.
bool allWhite(const QImage &shown, const QRect &rect) {
    const QImage area = piece(shown, rect);
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            if (area.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

// Seeds after construction and before showing; the tests' expected assignments depend on this
// order.
void showForm(TfrmZahlenraten &form) {
    platform::setRandomSeed(Seed);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
}

// Clicks the centre of disc `digit` in row `row`; rows run 1..10 and row k carries symbol k - 1.
void clickPlace(TfrmZahlenraten &form, int row, int digit,
                Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(form.PaintBox2, button, {}, zahlen_geometry::discRect(row, digit).center());
}

// Clicks the right digit of a symbol's row.
void clickRight(TfrmZahlenraten &form, int digit, Qt::MouseButton button = Qt::LeftButton) {
    // The right row is the digit's symbol plus one, read from the live assignment, so it follows a
    // new attempt.
    clickPlace(form, form.Game.SymbolOf[digit] + 1, digit, button);
}

// Counts discs still offered over 10 rows by 10 digits: 100 means a fresh attempt, 10 means one
// disc per row.
int candidateCount(const ZahlenGame &game) {
    int count = 0;
    for (int row = 1; row <= 10; ++row)
        for (int d = 0; d <= 9; ++d)
            count += game.Candidates[row][d] ? 1 : 0;
    return count;
}

// The corner of a symbol in the task picture: task k, places counted from the left at x.
QRect taskSymbol(int x, int task) {
    // Task rows are 42 pixels apart and a symbol is a 32-pixel square whose top is 16 above the
    // row's line; task 9 gives a top of 42 * 9 - 16 = 362.
    return {x, 42 * task - 16, 32, 32};
}

} // namespace

class TestZahlenraten : public QObject {
    Q_OBJECT
private slots:
    void bitmapsAreDiscsAndSymbols();
    void readsTasksAndDrawsTheAssignment();
    void rightChoiceFixesTheDigitEverywhere();
    void solvedDigitClickedAgainChangesNothing();
    void wrongChoicesStartANewAttempt_data();
    void wrongChoicesStartANewAttempt();
    void clicksOutsideTheDigitsAreIgnored_data();
    void clicksOutsideTheDigitsAreIgnored();
    void resultsShowTheirPlaces();
    void tenthRightChoiceSolves();
    void resetButtonStartsANewAttempt();
};

void TestZahlenraten::bitmapsAreDiscsAndSymbols() {
    const ZahlenBitmaps bitmaps = ZahlenBitmaps::load();
    for (int i = 0; i < 10; ++i) {
        const QImage disc = rgb(bitmaps.Digits[i]);
        QCOMPARE(disc.size(), QSize(40, 40));
        // The lower-left corner is white, outside the disc.
        QCOMPARE(disc.pixel(0, 39), qRgb(255, 255, 255));
        // Yellow face, red shadow at the lower right, a black digit in the middle.
        const QColor face = disc.pixelColor(8, 18);
        QVERIFY(face.red() > 200 && face.green() > 180 && face.blue() < face.green() - 80);
        const QColor shadow = disc.pixelColor(32, 32);
        QVERIFY(shadow.red() > 150 && shadow.green() < 80 && shadow.blue() < 80);
        QVERIFY(!allWhite(disc, {14, 10, 12, 16}));
        // The colour table may hold at most 16 entries.
        QVERIFY(bitmaps.Digits[i].colorCount() <= 16);

        const QImage symbol = rgb(bitmaps.Symbols[i]);
        QCOMPARE(symbol.size(), QSize(32, 32));
        QCOMPARE(symbol.pixel(0, 0), qRgb(255, 255, 255));
        QVERIFY(!allWhite(symbol, {8, 8, 16, 16}));
        QVERIFY(bitmaps.Symbols[i].colorCount() <= 16);
    }
    // Every digit and every symbol is a picture of its own.
    for (int i = 0; i < 10; ++i)
        for (int j = i + 1; j < 10; ++j) {
            // Covers all 45 pairs, for discs and symbols alike.
            QVERIFY(rgb(bitmaps.Digits[i]) != rgb(bitmaps.Digits[j]));
            QVERIFY(rgb(bitmaps.Symbols[i]) != rgb(bitmaps.Symbols[j]));
        }
}

void TestZahlenraten::readsTasksAndDrawsTheAssignment() {
    TfrmZahlenraten form;
    showForm(form);
    QCOMPARE(form.Game.SymbolOf, FirstSymbols);
    // Equals task 9's result, 97 + 9 = 106.
    QCOMPARE(form.Game.MaxResult, 106);
    const TaskRec first = form.Game.Tasks[1];
    // Minus set means A - B = C, as in 52 - 6 = 46; clear means addition, as in 97 + 9 = 106.
    QCOMPARE(QList<int>({first.A, first.B, first.C, first.Minus}), QList<int>({52, 6, 46, 1}));
    const TaskRec ninth = form.Game.Tasks[9];
    QCOMPARE(QList<int>({ninth.A, ninth.B, ninth.C, ninth.Minus}), QList<int>({97, 9, 106, 0}));
    // All ten digits open in all ten rows, nothing solved.
    QCOMPARE(candidateCount(form.Game), 100);
    QVERIFY(
        std::none_of(form.Game.Solved.begin(), form.Game.Solved.end(), [](bool s) { return s; }));
    // Row k shows symbol k - 1 and all ten discs.
    const QImage candidates = form.PaintBox2->shown();
    // Row 3 shows symbol 2; row 10 shows the disc for digit 9.
    QCOMPARE(piece(candidates, {zahlen_geometry::symbolCorner(3), QSize(32, 32)}),
             rgb(form.Bitmaps.Symbols[2]));
    QCOMPARE(piece(candidates, zahlen_geometry::discRect(10, 9)), rgb(form.Bitmaps.Digits[9]));
    QCOMPARE(form.Panel4->text(), QStringLiteral("Aufgabe"));
    QCOMPARE(form.Panel1->text(), QStringLiteral("Lösung"));
    QCOMPARE(form.size(), QSize(996, 581));
    // The reset button is not auto-default, so focus does not make it the button that Enter
    // presses.
    QVERIFY(!form.btnZurueck->autoDefault());
}

void TestZahlenraten::rightChoiceFixesTheDigitEverywhere() {
    MessageRecorder recorder;
    TfrmZahlenraten form;
    showForm(form);
    // Digit 0 is cheese (symbol 6), in row 7; 106 shows it in its tens place.
    QCOMPARE(piece(form.PaintBox1->shown(), taskSymbol(360, 9)), rgb(form.Bitmaps.Symbols[6]));
    // Right choice, digit 0 in row 7: no message, the row keeps only digit 0, and digit 0
    // disappears from every other row.
    clickPlace(form, 7, 0);
    QVERIFY(recorder.messages.isEmpty());
    QVERIFY(form.Game.Solved[0]);
    for (int row = 1; row <= 10; ++row)
        for (int d = 0; d <= 9; ++d)
            QCOMPARE(form.Game.Candidates[row][d], (row == 7) == (d == 0));
    const QImage candidates = form.PaintBox2->shown();
    QCOMPARE(piece(candidates, zahlen_geometry::discRect(7, 0)), rgb(form.Bitmaps.Digits[0]));
    QVERIFY(allWhite(candidates, zahlen_geometry::discRect(7, 1)));
    QVERIFY(allWhite(candidates, zahlen_geometry::discRect(3, 0)));
    // In the tasks the disc stands 4 pixels up and left of the symbol's place.
    QCOMPARE(piece(form.PaintBox1->shown(), {356, 42 * 9 - 20, 40, 40}),
             rgb(form.Bitmaps.Digits[0]));
    QCOMPARE(form.modalResult(), int(TTaskForm::mrNone));
}

void TestZahlenraten::solvedDigitClickedAgainChangesNothing() {
    MessageRecorder recorder;
    TfrmZahlenraten form;
    showForm(form);
    clickRight(form, 4);
    // Snapshots after the first right choice; a second click on the same disc must leave these,
    // the picture and the assignment unchanged, with no message.
    const auto candidates = form.Game.Candidates;
    const QImage shown = form.PaintBox2->shown();
    clickRight(form, 4);
    QVERIFY(recorder.messages.isEmpty());
    QCOMPARE(form.Game.SymbolOf, FirstSymbols);
    QVERIFY(form.Game.Candidates == candidates);
    QCOMPARE(form.PaintBox2->shown(), shown);
}

// solveFirst -1 skips the preliminary right choice. After digit 0 is settled in row 7, digit 1 is
// no longer offered there and digit 0 no longer in row 2, yet clicking either place counts as
// wrong.
void TestZahlenraten::wrongChoicesStartANewAttempt_data() {
    QTest::addColumn<int>("solveFirst");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("digit");
    QTest::newRow("wrong digit") << -1 << 1 << 0;
    QTest::newRow("removed from a solved row") << 0 << 7 << 1;
    QTest::newRow("solved digit in another row") << 0 << 2 << 0;
}

void TestZahlenraten::wrongChoicesStartANewAttempt() {
    QFETCH(int, solveFirst);
    QFETCH(int, row);
    QFETCH(int, digit);
    MessageRecorder recorder;
    TfrmZahlenraten form;
    showForm(form);
    if (solveFirst >= 0)
        clickRight(form, solveFirst);
    clickPlace(form, row, digit);
    // A wrong choice shows the message once, draws SecondSymbols and reopens all candidates.
    QCOMPARE(recorder.messages, QStringList{Wrong});
    QCOMPARE(form.Game.SymbolOf, SecondSymbols);
    QCOMPARE(candidateCount(form.Game), 100);
    QVERIFY(
        std::none_of(form.Game.Solved.begin(), form.Game.Solved.end(), [](bool s) { return s; }));
    // Task 9's tens digit 0 is now drawn as symbol 2, which is SecondSymbols[0].
    QCOMPARE(piece(form.PaintBox1->shown(), taskSymbol(360, 9)), rgb(form.Bitmaps.Symbols[2]));
    QCOMPARE(form.modalResult(), int(TTaskForm::mrNone));
}

void TestZahlenraten::clicksOutsideTheDigitsAreIgnored_data() {
    QTest::addColumn<QPoint>("point");
    // Points just beyond the discs: the symbol column, x 79 left of digit 0's disc, x 480 right of
    // digit 9's, above row 1 and below row 10.
    QTest::newRow("on a symbol") << QPoint(36, 42 * 3);
    QTest::newRow("just left of digit 0") << QPoint(79, 42 * 7);
    QTest::newRow("right of digit 9") << QPoint(480, 42 * 5);
    QTest::newRow("above row 1") << QPoint(100, 21);
    QTest::newRow("below row 10") << QPoint(100, 442);
}

void TestZahlenraten::clicksOutsideTheDigitsAreIgnored() {
    QFETCH(QPoint, point);
    MessageRecorder recorder;
    TfrmZahlenraten form;
    showForm(form);
    QTest::mouseClick(form.PaintBox2, Qt::LeftButton, {}, point);
    // The right button is tried too, since on a disc any button chooses.
    QTest::mouseClick(form.PaintBox2, Qt::RightButton, {}, point);
    QVERIFY(recorder.messages.isEmpty());
    QCOMPARE(form.Game.SymbolOf, FirstSymbols);
    QCOMPARE(candidateCount(form.Game), 100);
}

void TestZahlenraten::resultsShowTheirPlaces() {
    TfrmZahlenraten form;
    showForm(form);
    const QImage tasks = form.PaintBox1->shown();
    // Maps a digit to its symbol bitmap under the first assignment.
    const auto symbolOf = [&](int d) { return rgb(form.Bitmaps.Symbols[FirstSymbols[d]]); };
    // 97 + 9 = 106: hundreds 1, tens 0, units 6.
    QCOMPARE(piece(tasks, taskSymbol(40, 9)), symbolOf(9));
    QCOMPARE(piece(tasks, taskSymbol(80, 9)), symbolOf(7));
    QVERIFY(allWhite(tasks, taskSymbol(180, 9)));
    QCOMPARE(piece(tasks, taskSymbol(220, 9)), symbolOf(9));
    QCOMPARE(piece(tasks, taskSymbol(320, 9)), symbolOf(1));
    QCOMPARE(piece(tasks, taskSymbol(360, 9)), symbolOf(0));
    QCOMPARE(piece(tasks, taskSymbol(400, 9)), symbolOf(6));
    // 52 - 6 = 46: no hundreds place.
    QVERIFY(allWhite(tasks, taskSymbol(320, 1)));
    QCOMPARE(piece(tasks, taskSymbol(360, 1)), symbolOf(4));
    QCOMPARE(piece(tasks, taskSymbol(400, 1)), symbolOf(6));
}

void TestZahlenraten::tenthRightChoiceSolves() {
    MessageRecorder recorder;
    TfrmZahlenraten form;
    showForm(form);
    // Any mouse button chooses.
    for (const int d : {3, 1, 4, 5, 9, 2, 6, 8, 7}) {
        clickRight(form, d, d % 2 == 0 ? Qt::LeftButton : Qt::RightButton);
        QCOMPARE(form.modalResult(), int(TTaskForm::mrNone));
    }
    // Nine settled rows keep one disc each, and row 7 keeps only digit 0 once the nine other
    // digits have left it.
    QCOMPARE(candidateCount(form.Game), 10);
    // The tenth choice, with the middle button, completes the puzzle and accepts the form with no
    // wrong-choice message.
    clickRight(form, 0, Qt::MiddleButton);
    QCOMPARE(form.modalResult(), int(TTaskForm::mrOk));
    QCOMPARE(form.ResultMessage, QStringLiteral("Gratulation! Du hast die Aufgabe gelöst!"));
    QVERIFY(recorder.messages.isEmpty());
}

void TestZahlenraten::resetButtonStartsANewAttempt() {
    TfrmZahlenraten form;
    showForm(form);
    clickRight(form, 5);
    // Reset draws the next assignment and reopens everything, so the digit settled before is
    // unsolved again.
    QTest::mouseClick(form.btnZurueck, Qt::LeftButton);
    QCOMPARE(form.Game.SymbolOf, SecondSymbols);
    QCOMPARE(candidateCount(form.Game), 100);
    QVERIFY(!form.Game.Solved[5]);
}

ADVENT_TEST_MAIN(TestZahlenraten)
#include "tst_zahlenraten.moc"
