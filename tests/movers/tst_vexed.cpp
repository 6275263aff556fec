/*
 * Checks the Vexed game logic and its window. Gifts of the same letter that touch in a row or
 * column vanish, unsupported gifts fall, and a gift is carried sideways to a chosen column. The
 * level is read into a Board indexed [column][row], and storeRows turns it back into text so
 * expected stores can be written like levels. Game tests call press, drag and release directly
 * with an animator that draws nothing. Window tests send mouse events or keys to the paint box,
 * read the keyboard cursor through its accessible names, and use zero-delay timers to act while an
 * animation runs.
 */
#include "movers/U_Vexed.h"
#include "movers/VexedGame.h"
#include "platform/Resources.h"
#include "tests/support/CursorReading.h"
#include "tests/support/TestSupport.h"

#include <QTimer>

namespace {

// from is the (column, row) of the gift, and toCol is the column it is carried to, pointed at in
// row 1.
struct GiftMove {
    QPoint from;
    int toCol;
};

// The stored solution: the gift at (column, row) is dragged along the top wall row to a column.
const QList<GiftMove> Solution = {{{3, 2}, 4}, {{4, 5}, 5}, {{3, 3}, 4}, {{6, 4}, 5}, {{4, 5}, 5},
                                  {{4, 5}, 5}, {{7, 4}, 4}, {{7, 5}, 6}, {{7, 6}, 6}, {{8, 5}, 5}};

// Animator that draws nothing and returns true for every step, so game logic runs without a
// window.
bool showNothing(const VexedStep &) {
    return true;
}

// Takes the rows by value, so the caller's list is left intact.
QStringList withRow(QStringList rows, int index, const QString &row) {
    rows[index] = row;
    return rows;
}

// Loads a level into a fresh game; load throws DataError for a store without gifts, as
// storeWithoutGiftsIsRefused checks.
VexedGame gameOf(const QStringList &level) {
    VexedGame game;
    game.load(level);
    return game;
}

// The store as text rows, as the level text writes it.
QStringList storeRows(const VexedGame &game) {
    QStringList rows;
    // Only rows 1..LastRow and columns 1..LastCol are read; the ring of cells around them, such as
    // column 0, column 11 and row 9, is left out.
    for (int row = 1; row <= VexedGame::LastRow; ++row) {
        QString text;
        for (int col = 1; col <= VexedGame::LastCol; ++col)
            text += QChar(game.Board[col][row]);
        rows << text;
    }
    return rows;
}

// Lists the marked cells column by column, top to bottom within each column, which fixes the order
// of the expected lists.
QList<QPoint> markedCells(const VexedGame &game) {
    QList<QPoint> cells;
    for (int col = 0; col < VexedGame::ColCount; ++col)
        for (int row = 0; row < VexedGame::RowCount; ++row)
            if (game.Marks[col][row])
                cells << QPoint(col, row);
    return cells;
}

// One solution move: press the gift, point at the target column in row 1 and release there. The
// press must start a drag, and each call must report success.
void playMove(VexedGame &game, const GiftMove &move) {
    game.press(move.from);
    QVERIFY(game.Dragging);
    QVERIFY(game.drag({move.toCol, 1}, showNothing));
    QVERIFY(game.release({move.toCol, 1}, showNothing));
}

// An "a" high up that falls past an "a" lying at row 5 of the next column.
const QStringList FallingFixture = {"xxxxxxxxxx", "x a      x", "x        x", "x        x",
                                    "x  a     x", "x  b     x", "x  c     x", "xxxxxxxxxx"};
// The falling a and the a it passes both vanish; nothing else falls after that, so b and c stay.
const QStringList FallingResult = {"xxxxxxxxxx", "x        x", "x        x", "x        x",
                                   "x        x", "x  b     x", "x  c     x", "xxxxxxxxxx"};

// Two equal gifts one cell apart and another one, all on the floor of the store.
const QStringList FloorFixture = {"xxxxxxxxxx", "x        x", "x        x", "x        x",
                                  "x        x", "x        x", "x a a b  x", "xxxxxxxxxx"};

// Row-major position of a (column, row) cell, counting from 0 at (1,1) with LastCol cells per row,
// as the keyboard cursor addresses cells. With ten columns, (3,2) gives 10 + 2 = 12.
int indexOf(QPoint cell) {
    return (cell.y() - 1) * VexedGame::LastCol + cell.x() - 1;
}

} // namespace

using namespace cursor_reading;

// Each slot is a Qt Test case, and a slot ending in _data supplies the rows for the slot of the
// same name.
class TestVexed : public QObject {
    Q_OBJECT
private slots:
    void geometryAndLevel();
    void teleportIsACross();
    void touchingGifts_data();
    void touchingGifts();
    void fallingGiftTeleportsOnTheWay();
    void dragging_data();
    void dragging();
    void heldGiftNeitherFallsNorTeleports();
    void storedSolutionEmptiesTheStore();
    void windowSolvedByMouse();
    void windowSolvedByKeys();
    void keysPickCarryAndLetGo_data();
    void keysPickCarryAndLetGo();
    void aGiftCarriedOverAHoleFallsWhenLetGo();
    void windowIgnoresInputDuringAnimation();
    void windowKeepsAReleaseDuringAnimation();
    void windowClosedDuringAnimation_data();
    void windowClosedDuringAnimation();
    void storeWithoutGiftsIsRefused();
};

void TestVexed::geometryAndLevel() {
    const VexedGeometry geometry(TfrmVexed::PaintWidth, TfrmVexed::PaintHeight);
    // The top-left pixel of cell (1,1) for a paint box of the window's size.
    QCOMPARE(QPoint(geometry.originX, geometry.originY), QPoint(71, 57));
    QCOMPARE(geometry.cellAt(71, 57), QPoint(1, 1));
    // One pixel up and left of the origin falls into the outer ring, at cell (0,0).
    QCOMPARE(geometry.cellAt(70, 56), QPoint(0, 0));
    // 640 pixels to the right lands in column 11, one past the ten store columns, while 511 pixels
    // down still lies in row 8.
    QCOMPARE(geometry.cellAt(71 + 640, 57 + 511), QPoint(11, 8));
    // cellCentre and cellAt round-trip for an inner cell.
    QCOMPARE(geometry.cellAt(geometry.cellCentre(7, 5).x(), geometry.cellCentre(7, 5).y()),
             QPoint(7, 5));
    const VexedGame game = gameOf(platform::loadResourceLines(QStringLiteral("vexed_level")));
    QCOMPARE(storeRows(game),
             QStringList({"xxxxxxxxxx", "xxa  xxxxx", "xxc xcxxxx", "xxxd dexxx", "xxxe adexx",
                          "xxxx daxxx", "xxxxxaxxxx", "xxxxxxxxxx"}));
    // The ring around the store is blank in the board, not wall.
    QCOMPARE(game.Board[0][4], ' ');
    QCOMPARE(game.Board[11][4], ' ');
    QCOMPARE(game.Board[5][9], ' ');
}

void TestVexed::teleportIsACross() {
    VexedGame game = gameOf({"xxxxxxxxxx", "x        x", "x aa     x", "x a      x", "xbaaab   x",
                             "x  a     x", "x aa     x", "xxxxxxxxxx"});
    // Row 5 through (3,5): columns 3 to 5; column 3: rows 3 to 5. (4,3), (4,6) and (4,7)
    // touch the group but lie off the cross through (3,5).
    QCOMPARE(game.teleportCheck(3, 5), 5);
    QCOMPARE(markedCells(game), QList<QPoint>({{3, 3}, {3, 4}, {3, 5}, {4, 5}, {5, 5}}));
    // Each check replaces the previous marks: (3,3) and (3,4) are gone, and column 4 now runs from
    // row 5 to row 7.
    QCOMPARE(game.teleportCheck(4, 5), 5);
    QCOMPARE(markedCells(game), QList<QPoint>({{3, 5}, {4, 5}, {4, 6}, {4, 7}, {5, 5}}));
    // A run ends at an empty cell or another gift.
    QCOMPARE(game.teleportCheck(2, 5), 1);
    // Column 3 above row 7 is empty, so only the row run (3,7)-(4,7) counts.
    QCOMPARE(game.teleportCheck(3, 7), 2);
    QCOMPARE(markedCells(game), QList<QPoint>({{3, 7}, {4, 7}}));
}

void TestVexed::touchingGifts_data() {
    QTest::addColumn<int>("toCol");
    QTest::addColumn<QStringList>("bottomRows");
    // The held "a" at (5,6) rests on a "b"; other "a"s lie at (3,7) and (8,6).
    QTest::newRow("diagonal neighbours stay") << 4 << QStringList{"x  a   a x", "x abbbbb x"};
    // Dropped in column 3, the gift lands on the a at (3,7), and both vanish.
    QTest::newRow("one above the other teleport") << 3 << QStringList{"x      a x", "x  bbbbb x"};
    // Dropped in column 7, the gift lands beside the a at (8,6), and both vanish.
    QTest::newRow("side by side teleport") << 7 << QStringList{"x        x", "x abbbbb x"};
}

void TestVexed::touchingGifts() {
    QFETCH(int, toCol);
    QFETCH(QStringList, bottomRows);
    VexedGame game = gameOf({"xxxxxxxxxx", "x        x", "x        x", "x        x", "x        x",
                             "x   a  a x", "x abbbbb x", "xxxxxxxxxx"});
    game.press({5, 6});
    // The pointer stays in row 1; the gift drops down its new column only on release.
    QVERIFY(game.drag({toCol, 1}, showNothing));
    QVERIFY(game.release({toCol, 1}, showNothing));
    // mid(5, 2) gives store rows 6 and 7.
    QCOMPARE(storeRows(game).mid(5, 2), bottomRows);
}

void TestVexed::fallingGiftTeleportsOnTheWay() {
    VexedGame game = gameOf(FallingFixture);
    QList<QPoint> shownAt;
    // Records where each Vanish step happens and lets every step through.
    const VexedAnimator record = [&](const VexedStep &step) {
        if (step.kind == VexedStep::Vanish)
            shownAt << QPoint(step.col, step.row);
        return true;
    };
    // A click on the "c" without moving it still runs the release and lets the store settle.
    game.press({4, 7});
    QVERIFY(game.release({4, 7}, record));
    // The a from (3,2) falls down column 3 and vanishes at row 5 beside the a at (4,5) instead of
    // reaching the floor. So the check runs during the fall, not only where a gift lands.
    QCOMPARE(shownAt, QList<QPoint>({{3, 5}, {4, 5}}));
    QCOMPARE(storeRows(game), FallingResult);
    // The release clears the selection to (0,0) and ends the drag.
    QCOMPARE(QPoint(game.SelCol, game.SelRow), QPoint(0, 0));
    QVERIFY(!game.Dragging);
}

void TestVexed::dragging_data() {
    QTest::addColumn<QList<QPoint>>("pointer");
    QTest::addColumn<bool>("released");
    QTest::addColumn<QStringList>("expected");
    // The built-in vexed_level; every row presses the a at (3,2).
    const QStringList start = {"xxxxxxxxxx", "xxa  xxxxx", "xxc xcxxxx", "xxxd dexxx",
                               "xxxe adexx", "xxxx daxxx", "xxxxxaxxxx", "xxxxxxxxxx"};
    // The gift moves to (4,2) and stays in row 2, although (4,3) below it is empty.
    QTest::newRow("hangs over a hole while held")
        << QList<QPoint>{{4, 1}} << false << withRow(start, 1, "xx a xxxxx");
    // Column 6 of row 2 is wall, so the pointer at column 7 is ignored and the gift stays in
    // column 4.
    QTest::newRow("stays put when a wall lies between")
        << QList<QPoint>{{4, 1}, {7, 1}} << false << withRow(start, 1, "xx a xxxxx");
    QTest::newRow("moves in one go along a free stretch")
        << QList<QPoint>{{5, 1}} << false << withRow(start, 1, "xx  axxxxx");
    QTest::newRow("the pointer's row does not matter")
        << QList<QPoint>{{5, 7}} << false << withRow(start, 1, "xx  axxxxx");
    // Pointing at (4,2) ends the drag: Dragging turns false and the gift falls into (4,3).
    QTest::newRow("let go over a hole with nothing below")
        << QList<QPoint>{{4, 2}} << true
        << withRow(withRow(start, 1, "xx   xxxxx"), 2, "xxcaxcxxxx");
    // Columns 0 and 11 lie in the ring around the store; drag accepts them but moves nothing, and
    // the drag goes on.
    QTest::newRow("outside the store nothing happens")
        << QList<QPoint>{{0, 2}, {11, 2}} << false << start;
}

void TestVexed::dragging() {
    QFETCH(QList<QPoint>, pointer);
    QFETCH(bool, released);
    QFETCH(QStringList, expected);
    VexedGame game = gameOf(platform::loadResourceLines(QStringLiteral("vexed_level")));
    game.press({3, 2});
    for (const QPoint &cell : pointer)
        QVERIFY(game.drag(cell, showNothing));
    // released says whether the pointer path ended the drag.
    QCOMPARE(game.Dragging, !released);
    QCOMPARE(storeRows(game), expected);
}

void TestVexed::heldGiftNeitherFallsNorTeleports() {
    // The held "a" leaves the "a" it carried, which falls beside it: no teleport while held,
    // and the held one hangs over the hole until it is let go.
    VexedGame game = gameOf({"xxxxxxxxxx", "x        x", "x        x", "x  a     x", "x  a     x",
                             "x  b     x", "x  cc    x", "xxxxxxxxxx"});
    game.press({4, 5});
    QVERIFY(game.drag({5, 1}, showNothing));
    QCOMPARE(storeRows(game).mid(3, 4),
             QStringList({"x        x", "x  aa    x", "x  b     x", "x  cc    x"}));
    // On release the held a falls from (5,5) onto the c at (5,7). It touches the a at (4,5) only
    // at a corner, so both stay.
    QVERIFY(game.release({5, 1}, showNothing));
    QCOMPARE(storeRows(game).mid(3, 4),
             QStringList({"x        x", "x  a     x", "x  ba    x", "x  cc    x"}));
}

void TestVexed::storedSolutionEmptiesTheStore() {
    VexedGame game = gameOf(platform::loadResourceLines(QStringLiteral("vexed_level")));
    for (const GiftMove &move : Solution) {
        // The level is unsolved before each of the ten moves and solved after the last.
        QVERIFY(!game.solved());
        playMove(game, move);
    }
    QVERIFY(game.solved());
}

void TestVexed::windowSolvedByMouse() {
    TfrmVexed form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (const GiftMove &move : Solution) {
        QCOMPARE(form.modalResult(), int(TTaskForm::mrNone));
        // storeGeometry turns store cells into paint-box pixels.
        const QPoint target = form.storeGeometry().cellCentre(move.toCol, 1);
        QTest::mousePress(form.Pbox1, Qt::LeftButton, {},
                          form.storeGeometry().cellCentre(move.from.x(), move.from.y()));
        QVERIFY(form.Game->Dragging);
        QTest::mouseMove(form.Pbox1, target);
        // During the drag SelCol follows the pointer's column.
        QCOMPARE(form.Game->SelCol, move.toCol);
        QTest::mouseRelease(form.Pbox1, Qt::LeftButton, {}, target);
        QVERIFY(!form.Game->Dragging);
    }
    QCOMPARE(form.modalResult(), int(TTaskForm::mrOk));
    QCOMPARE(form.ResultMessage,
             QStringLiteral("Gratulation! Alle Geschenke sind bei den \"Kindern\"!"));
}

// The stored solution played by keys: the cursor to the gift, Space, steps sideways, Space.
void TestVexed::windowSolvedByKeys() {
    TfrmVexed form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QWidget *board = form.Pbox1;
    // The paint box has focus when the window is shown, and its keyboard cursor starts at cell
    // (1,1), a wall.
    QCOMPARE(form.focusWidget(), board);
    QCOMPARE(focusedName(board), QStringLiteral("Zeile 1, Spalte 1: Wand"));
    for (const GiftMove &move : Solution) {
        QCOMPARE(form.modalResult(), int(TTaskForm::mrNone));
        walkTo(board, VexedGame::LastCol, indexOf(move.from));
        QVERIFY(focusedName(board).contains(QStringLiteral(": Geschenk für ")));
        press(Qt::Key_Space);
        // Space picks the gift up, and the cell name gains the held suffix.
        QVERIFY(focusedName(board).endsWith(QStringLiteral(", gehalten")));
        // One arrow press per column toward toCol carries the gift along its own row.
        for (int col = move.from.x(); col != move.toCol; col += move.toCol > col ? 1 : -1)
            press(move.toCol > col ? Qt::Key_Right : Qt::Key_Left);
        // The cursor moved with the gift and stays in the gift's row, not in row 1.
        QCOMPARE(focusedIndex(board), indexOf({move.toCol, move.from.y()}));
        QVERIFY(focusedName(board).endsWith(QStringLiteral(", gehalten")));
        press(Qt::Key_Space);
        QVERIFY(!form.Game->Dragging);
    }
    QCOMPARE(form.modalResult(), int(TTaskForm::mrOk));
    QCOMPARE(form.ResultMessage,
             QStringLiteral("Gratulation! Alle Geschenke sind bei den \"Kindern\"!"));
}

void TestVexed::keysPickCarryAndLetGo_data() {
    QTest::addColumn<QPoint>("gift");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("floor");
    QTest::addColumn<QString>("name");
    // FloorFixture has an a at columns 3 and 5 and a b at 7 of row 7. Each row picks a gift, sends
    // keys, then checks row 7 and the focused cell's name.
    QTest::newRow("Escape before a move: nothing happens")
        << QPoint(3, 7) << QList<int>{Qt::Key_Space, Qt::Key_Escape} << "x a a b  x"
        << "Zeile 7, Spalte 3: Geschenk für Anja";
    // Carried to column 4, the a lands beside the a at column 5; both vanish and the cursor is
    // left on an empty cell.
    QTest::newRow("carried next to an equal gift: both teleport")
        << QPoint(3, 7) << QList<int>{Qt::Key_Space, Qt::Key_Right, Qt::Key_Space} << "x     b  x"
        << "Zeile 7, Spalte 4: leer";
    // Up and Home do not move the cursor while a gift is held.
    QTest::newRow("held, the cursor stays on the gift")
        << QPoint(7, 7) << QList<int>{Qt::Key_Space, Qt::Key_Up, Qt::Key_Home} << "x a a b  x"
        << "Zeile 7, Spalte 7: Geschenk für Eva, gehalten";
    // Escape after a move leaves the gift where it was carried, at column 8, and ends the hold.
    QTest::newRow("carried one cell, Escape lets go")
        << QPoint(7, 7) << QList<int>{Qt::Key_Space, Qt::Key_Right, Qt::Key_Escape} << "x a a  b x"
        << "Zeile 7, Spalte 8: Geschenk für Eva";
    // The third Right would enter the wall at column 10, so the gift stops at column 9.
    QTest::newRow("carried to the wall")
        << QPoint(7, 7)
        << QList<int>{Qt::Key_Space, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Space}
        << "x a a   bx"
        << "Zeile 7, Spalte 9: Geschenk für Eva";
    // The second Left would enter the a at column 5, so the b stops at column 6; being a different
    // letter, it does not vanish.
    QTest::newRow("carried against another gift: blocked")
        << QPoint(7, 7) << QList<int>{Qt::Key_Space, Qt::Key_Left, Qt::Key_Left, Qt::Key_Space}
        << "x a ab   x"
        << "Zeile 7, Spalte 6: Geschenk für Eva";
}

void TestVexed::keysPickCarryAndLetGo() {
    QFETCH(QPoint, gift);
    QFETCH(QList<int>, keys);
    QFETCH(QString, floor);
    QFETCH(QString, name);
    TfrmVexed form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.Game->load(FloorFixture);
    // The game was replaced after showing, so the paint box is redrawn from the new store before
    // any key is sent.
    form.Pbox1Paint();
    walkTo(form.Pbox1, VexedGame::LastCol, indexOf(gift));
    for (const int key : keys)
        press(Qt::Key(key));
    QCOMPARE(storeRows(*form.Game)[6], floor);
    QCOMPARE(focusedName(form.Pbox1), name);
}

// Carried by keys, a gift hangs over a hole as under a pointer moved along the wall row; Space
// lets it fall, and the cursor follows it.
void TestVexed::aGiftCarriedOverAHoleFallsWhenLetGo() {
    TfrmVexed form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    walkTo(form.Pbox1, VexedGame::LastCol, indexOf({3, 2}));
    press(Qt::Key_Space);
    press(Qt::Key_Right);
    // Held at (4,2), the gift hangs over the empty (4,3).
    QCOMPARE(storeRows(*form.Game).mid(1, 2), QStringList({"xx a xxxxx", "xxc xcxxxx"}));
    QCOMPARE(focusedName(form.Pbox1),
             QStringLiteral("Zeile 2, Spalte 4: Geschenk für Anja, gehalten"));
    press(Qt::Key_Space);
    // Let go, it falls one row to (4,3), and the cursor follows to row 3.
    QCOMPARE(storeRows(*form.Game).mid(1, 2), QStringList({"xx   xxxxx", "xxcaxcxxxx"}));
    QCOMPARE(focusedName(form.Pbox1), QStringLiteral("Zeile 3, Spalte 4: Geschenk für Anja"));
}

void TestVexed::windowIgnoresInputDuringAnimation() {
    TfrmVexed form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.Game->load(FallingFixture);
    form.Pbox1Paint();
    bool sawAnimation = false;
    // A zero-delay timer can only fire inside the click below if the animation that click starts
    // processes events, so this lambda runs mid-animation.
    QTimer::singleShot(0, &form, [&] {
        sawAnimation = form.animating();
        const QPoint b = form.storeGeometry().cellCentre(4, 6);
        // A press on the b, a move and a click on btnZurueck, all sent during the animation; none
        // of them may change the outcome.
        QTest::mousePress(form.Pbox1, Qt::LeftButton, {}, b);
        QTest::mouseMove(form.Pbox1, form.storeGeometry().cellCentre(6, 1));
        QTest::mouseClick(form.btnZurueck, Qt::LeftButton);
    });
    const QPoint c = form.storeGeometry().cellCentre(4, 7);
    QTest::mouseClick(form.Pbox1, Qt::LeftButton, {}, c);
    QVERIFY(sawAnimation);
    QVERIFY(!form.animating());
    // The store settles exactly as it would with no extra input.
    QCOMPARE(storeRows(*form.Game), FallingResult);
    QVERIFY(!form.Game->Dragging);
    // The picture shows the settled store: the teleported cells are white again.
    const QPoint gone = form.storeGeometry().cellCentre(4, 5);
    QCOMPARE(form.Pbox1->shown().pixelColor(gone), QColor(Qt::white));
    // btnZurueck was ignored, so the window is still open with no result.
    QCOMPARE(form.modalResult(), int(TTaskForm::mrNone));
}

void TestVexed::windowKeepsAReleaseDuringAnimation() {
    TfrmVexed form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Moving the "b" away lets the "a" on it fall while the "b" is still held.
    form.Game->load({"xxxxxxxxxx", "x        x", "x        x", "x        x", "x a      x",
                     "x b      x", "x c      x", "xxxxxxxxxx"});
    form.Pbox1Paint();
    const QPoint target = form.storeGeometry().cellCentre(4, 1);
    // The release is queued to arrive during the animation that the move below starts.
    QTimer::singleShot(0, &form,
                       [&] { QTest::mouseRelease(form.Pbox1, Qt::LeftButton, {}, target); });
    QTest::mousePress(form.Pbox1, Qt::LeftButton, {}, form.storeGeometry().cellCentre(3, 6));
    QTest::mouseMove(form.Pbox1, target);
    // The release sent mid-animation still ended the drag.
    QVERIFY(!form.Game->Dragging);
    // The a fell onto the c, and on release the b fell from (4,6) to (4,7) beside the c.
    QCOMPARE(storeRows(*form.Game).mid(4, 3),
             QStringList({"x        x", "x a      x", "x cb     x"}));
}

void TestVexed::windowClosedDuringAnimation_data() {
    QTest::addColumn<bool>("destroy");
    QTest::newRow("closed") << false;
    QTest::newRow("destroyed") << true;
}

void TestVexed::windowClosedDuringAnimation() {
    QFETCH(bool, destroy);
    // Created on the heap so the timer can delete it; the QPointer tells afterwards whether it
    // still exists.
    auto *form = new TfrmVexed;
    const QPointer<TfrmVexed> alive(form);
    // A second owner of the game keeps the store readable after the window is gone.
    const std::shared_ptr<VexedGame> game = form->Game;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    form->Game->load(FallingFixture);
    // No context object is passed, so the timer fires whether or not the window still exists.
    QTimer::singleShot(0, [form, destroy] {
        if (destroy)
            delete form;
        else
            form->close();
    });
    // Straight to the handlers: a destroyed window cannot take the rest of a simulated click.
    const QPoint c = form->storeGeometry().cellCentre(4, 7);
    form->Pbox1MouseDown(Qt::LeftButton, {}, c.x(), c.y());
    form->Pbox1MouseUp(Qt::LeftButton, {}, c.x(), c.y());
    // The animation stopped at its first frame: the "a" fell one row and no further.
    QCOMPARE(storeRows(*game)[2], QStringLiteral("x a      x"));
    QCOMPARE(storeRows(*game)[1], QStringLiteral("x        x"));
    // alive is null only when the timer deleted the window.
    QCOMPARE(alive.isNull(), destroy);
    if (!destroy) {
        // Closing mid-animation cancels the window and stops the animation; the test then deletes
        // the window itself.
        QCOMPARE(form->modalResult(), int(TTaskForm::mrCancel));
        QVERIFY(!form->animating());
        delete form;
    }
}

void TestVexed::storeWithoutGiftsIsRefused() {
    VexedGame game;
    // Both a store with no gifts and an empty level are refused with DataError.
    QVERIFY_THROWS_EXCEPTION(platform::DataError, game.load({"xxxxxxxxxx", "x        x"}));
    QVERIFY_THROWS_EXCEPTION(platform::DataError, game.load({}));
}

ADVENT_TEST_MAIN(TestVexed)
#include "tst_vexed.moc"
