/*
 * Drives the Springer, Memory and Zahlen windows with simulated key presses and compares what
 * their accessible boards report with the expected German place names. Each test opens a window
 * through openDoor, which seeds the random generator so deals and symbol tables come out the same
 * each run, shows and activates the form, and returns a Door holding the form and its focused
 * board. Door keeps the cursor position the test believes in, and walkTo presses arrows relative
 * to it, so a key that moves the cursor outside walkTo leaves at behind. Results are read from the
 * focused accessible child, from a child looked up by index, or from a spy on the cursor's
 * announced signal.
 */
#include "common/BoardCursor.h"
#include "games/U_Memory.h"
#include "games/U_Zahlenraten.h"
#include "platform/Clock.h"
#include "platform/PaintBox.h"
#include "platform/Random.h"
#include "riddles/U_Springer.h"
#include "tests/support/CursorReading.h"
#include "tests/support/KnightsTour.h"
#include "tests/support/TestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>
#include <QTimer>
#include <cstdlib>
#include <memory>

// "Springer", "Memory" and "Zahlen" played by keys alone, as a player without a mouse does, and
// read as a screen reader reads them.
namespace {

// The tests rely on the deals these seeds give: Memory's card layout at MemorySeed, and
// FirstSymbols and SecondSymbols at ZahlenSeed.
constexpr std::uint32_t MemorySeed = 2016;
constexpr std::uint32_t ZahlenSeed = 20161209;
// The symbols the Zahlen seed draws for digits 0..9 in the first attempt, and in the second.
const std::array<int, 10> FirstSymbols = {6, 8, 9, 3, 1, 5, 0, 2, 7, 4};
const std::array<int, 10> SecondSymbols = {2, 6, 9, 8, 3, 4, 1, 5, 7, 0};

// Puts the row, taken from y, before the column, taken from x, so QPoint(3, 2) with "leer" gives
// "Zeile 2, Spalte 3: leer".
QString placeName(const QPoint &place, const QString &content) {
    return QStringLiteral("Zeile %1, Spalte %2: %3").arg(place.y()).arg(place.x()).arg(content);
}

// A window, open and active, one of its boards with the focus.
struct Door {
    // Owns the form, which is deleted when the Door goes out of scope at the end of each test.
    std::unique_ptr<TTaskForm> form;
    // The board whose accessible children are read; it belongs to the form and is not owned here.
    platform::PaintBox *box = nullptr;
    // Starts at (1, 1) because each window opens with the cursor on its first place, as
    // theBoardHasTheFocusWhenTheWindowOpens checks.
    QPoint at{1, 1}; // where the test has steered the cursor

    // Sends the key to whichever widget has the focus, not to box, so after a key such as
    // Shift+Tab that moves the focus, later keys follow it. It never changes at.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // Steers the cursor by arrows from where it is to a place.
    void walkTo(const QPoint &place) {
        // Moves horizontally first, then vertically: from (1, 1) to (4, 3) that is three Right
        // presses and two Down presses. The counts are right only while at matches the real
        // cursor.
        const Qt::Key across = place.x() < at.x() ? Qt::Key_Left : Qt::Key_Right;
        const Qt::Key down = place.y() < at.y() ? Qt::Key_Up : Qt::Key_Down;
        for (int i = std::abs(place.x() - at.x()); i > 0; --i)
            press(across);
        for (int i = std::abs(place.y() - at.y()); i > 0; --i)
            press(down);
        at = place;
    }
    // Can be null when no place on the board has the focus; focusedName returns a fixed text in
    // that case rather than dereferencing it.
    QAccessibleInterface *focused() const { return cursor_reading::focusedPlace(box); }
    QString focusedName() const {
        return focused() ? focused()->text(QAccessible::Name) : QStringLiteral("no focused place");
    }
    // What the screen reader reads for a place, wherever the cursor is.
    QString nameOf(const QPoint &place) const {
        // Finds the child by a row-major index: with 10 columns, place (10, 10) is child 99. The
        // column count comes from the BoardCursor found among the board's children.
        QAccessibleInterface *board = QAccessible::queryAccessibleInterface(box);
        const int columns = box->findChild<keyboard::BoardCursor *>()->columns();
        return board->child((place.y() - 1) * columns + place.x() - 1)->text(QAccessible::Name);
    }
};

// Casts the owned TTaskForm back to its concrete type; the caller must name the same type that
// openDoor built for this door.
template <typename Form> Form &formOf(const Door &door) {
    return *static_cast<Form *>(door.form.get());
}

// Takes a pointer to the board member so one template serves every window. The seed is set after
// the form is built and before it is shown; if the window does not become active, only a warning
// is written and the test goes on.
template <typename Form>
Door openDoor(platform::PaintBox *Form::*box, std::uint32_t seed, const QString &task) {
    Door door;
    auto *form = new Form;
    door.form.reset(form);
    door.box = form->*box;
    form->TaskName = task;
    platform::setRandomSeed(seed);
    form->show();
    QApplication::setActiveWindow(form);
    if (!QTest::qWaitForWindowActive(form))
        qWarning("the window did not become active");
    return door;
}

// Any name other than Springer or Memory opens Zahlen; Springer is opened with seed 0.
Door openDoor(const QString &name) {
    if (name == QLatin1String("Springer"))
        return openDoor<TfrmSpringer>(&TfrmSpringer::PB1, 0, name);
    if (name == QLatin1String("Memory"))
        return openDoor<TfrmMemory>(&TfrmMemory::Paintbox1, MemorySeed, name);
    return openDoor<TfrmZahlenraten>(&TfrmZahlenraten::PaintBox2, ZahlenSeed, name);
}

// Scans rows, then columns, both from 1, so the card nearer the top left comes first; the Memory
// test takes cards[0] and cards[1] as the pair.
QList<QPoint> cardsShowing(const MemoryGame &game, int picture) {
    QList<QPoint> cards;
    for (int row = 1; row <= MemoryGame::Rows; ++row)
        for (int col = 1; col <= MemoryGame::Columns; ++col)
            if (game.Cards[col][row].Picture == picture)
                cards << QPoint(col, row);
    return cards;
}

// The place of the right digit in the candidate rows: column digit + 1, the symbol's row.
QPoint rightPlace(const std::array<int, 10> &symbols, int digit) {
    // With FirstSymbols, digit 3 has symbol 3 and so sits at (4, 4); digit 0 has symbol 6 and sits
    // at (1, 7).
    return {digit + 1, symbols[std::size_t(digit)] + 1};
}

// Keeps the first argument of every announced signal in the order sent, so the last entry is what
// was spoken last.
QStringList spoken(const QSignalSpy &announced) {
    QStringList names;
    for (const QList<QVariant> &announcement : announced)
        names << announcement.at(0).toString();
    return names;
}

} // namespace

class GameCursorTest : public QObject {
    Q_OBJECT
private slots:
    // Puts the real clock back after each test, because memoryPlayedByKeysAlone fixes the time.
    void cleanup() { platform::clock::useSystemClock(); }

    // Each window must open with its board focused and the cursor on row 1, column 1, and that
    // place must report the focused state.
    void theBoardHasTheFocusWhenTheWindowOpens_data() {
        QTest::addColumn<QString>("door");
        QTest::addColumn<QString>("name");
        QTest::newRow("Springer") << "Springer"
                                  << "Zeile 1, Spalte 1: möglicher Zug, 2 Folgezüge";
        QTest::newRow("Memory") << "Memory"
                                << "Zeile 1, Spalte 1: verdeckt";
        QTest::newRow("Zahlen") << "Zahlen"
                                << "Zeile 1, Spalte 1: 0 für Hamburger";
    }
    void theBoardHasTheFocusWhenTheWindowOpens() {
        QFETCH(QString, door);
        QFETCH(QString, name);
        const Door opened = openDoor(door);
        QCOMPARE(QApplication::focusWidget(), opened.box);
        QCOMPARE(opened.focusedName(), name);
        QVERIFY(opened.focused()->state().focused);
    }

    // Every move by Space or Return; the square is read as the knight's after each.
    void springerTourByKeysAlone() {
        Door door = openDoor(QStringLiteral("Springer"));
        auto &form = formOf<TfrmSpringer>(door);
        QSignalSpy announced(door.form->findChild<keyboard::BoardCursor *>(),
                             &keyboard::BoardCursor::announced);
        // Places the knight on each square of KnightsTour in turn; after each press Step must
        // equal the move number, and the window must stay open until the last move.
        for (int move = 1; move <= KnightsTour.size(); ++move) {
            QCOMPARE(form.modalResult(), int(TTaskForm::mrNone));
            const QPoint place = square(KnightsTour[move - 1]);
            door.walkTo(place);
            // Even moves use Return and odd moves Space, so both keys are shown to place the
            // knight.
            door.press(move % 2 == 0 ? Qt::Key_Return : Qt::Key_Space);
            QCOMPARE(form.Board.Step, move);
            // The last move closes the window: there is nothing left to read.
            if (move < KnightsTour.size())
                QCOMPARE(spoken(announced).constLast(),
                         placeName(place, QStringLiteral("Springer, Zug %1").arg(move)));
        }
        // After the last move the form's result is OK and it holds the success text.
        QCOMPARE(form.modalResult(), int(TTaskForm::mrOk));
        QCOMPARE(form.ResultMessage,
                 QStringLiteral("Gratulation! Aufgabe wurde erfolgreich gelöst!"));
    }

    // As the rows show, square() maps A5 to (1, 1), C4 to (3, 2) and D1 to (4, 5): the letter
    // gives the column and digit 5 is row 1. A square reads as a possible move with its count of
    // onward moves, as the knight with its move number, as a passed square with its number, or as
    // empty.
    void springerNamesTellWhatASquareShows_data() {
        QTest::addColumn<QStringList>("moves");
        QTest::addColumn<QString>("at");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("a corner of the empty board")
            << QStringList() << "A5"
            << "Zeile 1, Spalte 1: möglicher Zug, 2 Folgezüge"
            << "Feld A5";
        // D3 on the empty board has all eight knight moves open, against two from the corner A5.
        QTest::newRow("the middle of the empty board")
            << QStringList() << "D3"
            << "Zeile 3, Spalte 4: möglicher Zug, 8 Folgezüge"
            << "Feld D3";
        QTest::newRow("the knight") << QStringList{"A5"} << "A5"
                                    << "Zeile 1, Spalte 1: Springer, Zug 1"
                                    << "Feld A5";
        QTest::newRow("a candidate beside the knight")
            << QStringList{"A5"} << "C4"
            << "Zeile 2, Spalte 3: möglicher Zug, 5 Folgezüge"
            << "Feld C4";
        // D1 is no knight move away from A5, so it reads as empty.
        QTest::newRow("a free square") << QStringList{"A5"} << "D1"
                                       << "Zeile 5, Spalte 4: leer"
                                       << "Feld D1";
        // A square left behind keeps its move number but no longer shows the knight.
        QTest::newRow("a square passed") << QStringList{"A5", "C4"} << "A5"
                                         << "Zeile 1, Spalte 1: Zug 1"
                                         << "Feld A5";
        // With the knight on B3, A1 is a possible move with a single onward square.
        QTest::newRow("a single onward move") << QStringList{"A5", "B3"} << "A1"
                                              << "Zeile 5, Spalte 1: möglicher Zug, 1 Folgezug"
                                              << "Feld A1";
        // Pressing E5 a second time, while it holds the last number, takes that move back, so E5
        // reads as a possible move from C4 again.
        QTest::newRow("the last number taken back")
            << QStringList{"A5", "C4", "E5", "E5"} << "E5"
            << "Zeile 1, Spalte 5: möglicher Zug, 3 Folgezüge"
            << "Feld E5";
    }
    void springerNamesTellWhatASquareShows() {
        QFETCH(QStringList, moves);
        QFETCH(QString, at);
        QFETCH(QString, name);
        QFETCH(QString, description);
        Door door = openDoor(QStringLiteral("Springer"));
        // Every move here is made with plain Space.
        for (const QString &move : moves) {
            door.walkTo(square(move));
            door.press(Qt::Key_Space);
        }
        door.walkTo(square(at));
        QCOMPARE(door.focusedName(), name);
        QCOMPARE(door.focused()->text(QAccessible::Description), description);
    }

    // Shift+Space is the right button, which also sets the knight; a number takes the tour back.
    void springerRightButtonAndTakeBack() {
        Door door = openDoor(QStringLiteral("Springer"));
        auto &form = formOf<TfrmSpringer>(door);
        // The cursor starts on A5, so Shift+Space sets the knight there as move 1; the Menu key on
        // C4 then sets move 2.
        door.press(Qt::Key_Space, Qt::ShiftModifier);
        door.walkTo(square(QStringLiteral("C4")));
        door.press(Qt::Key_Menu);
        QCOMPARE(form.Board.Step, 2);
        door.walkTo(square(QStringLiteral("A5")));
        // Space on the square numbered 1 takes the tour back to before that move, so Step falls to
        // 0, not 1.
        door.press(Qt::Key_Space);
        QCOMPARE(form.Board.Step, 0);
        QCOMPARE(door.focusedName(),
                 QStringLiteral("Zeile 1, Spalte 1: möglicher Zug, 2 Folgezüge"));
        // C4 now reads six onward moves where the row with the knight on A5 reads five, because A5
        // is free again.
        QCOMPARE(door.nameOf(square(QStringLiteral("C4"))),
                 QStringLiteral("Zeile 2, Spalte 3: möglicher Zug, 6 Folgezüge"));
    }

    // All 20 pairs by keys; the check runs at once, as its timer would.
    void memoryPlayedByKeysAlone() {
        // Records any message box shown; the game must end without one.
        MessageRecorder messages;
        platform::clock::setFixed(QDateTime(QDate(2016, 12, 9), QTime(10, 0, 0)));
        Door door = openDoor(QStringLiteral("Memory"));
        auto &form = formOf<TfrmMemory>(door);
        for (int picture = 1; picture <= MemoryGame::PairCount; ++picture) {
            QCOMPARE(form.modalResult(), int(TTaskForm::mrNone));
            const QString motif = MemoryGame::motifName(picture);
            // Each picture lies on two cards; the first is turned with Space and the second with
            // Return.
            const QList<QPoint> cards = cardsShowing(form.Game, picture);
            door.walkTo(cards[0]);
            QCOMPARE(door.focusedName(), placeName(cards[0], QStringLiteral("verdeckt")));
            door.press(Qt::Key_Space);
            QCOMPARE(door.focusedName(), placeName(cards[0], motif));
            door.walkTo(cards[1]);
            door.press(Qt::Key_Return);
            QCOMPARE(door.focusedName(), placeName(cards[1], motif));
            // Turning the second card starts the check timer; calling its handler directly
            // resolves the pair without waiting.
            QVERIFY(form.p5T1->isActive());
            form.p5T1Timer();
            // The last pair closes the window.
            QCOMPARE(door.nameOf(cards[1]), placeName(cards[1], motif + ", Paar gefunden"));
        }
        QCOMPARE(form.modalResult(), int(TTaskForm::mrOk));
        QCOMPARE(form.ResultMessage, QStringLiteral("Gratulation! Alle Paare wurden gefunden!"));
        QVERIFY(messages.messages.isEmpty());
    }

    // Two different cards turned by keys turn back on the check's own timer, and the card under
    // the cursor is read again; a third card waits.
    void memoryDifferentCardsTurnBackAndAreReadAgain() {
        Door door = openDoor(QStringLiteral("Memory"));
        auto &form = formOf<TfrmMemory>(door);
        QSignalSpy announced(door.form->findChild<keyboard::BoardCursor *>(),
                             &keyboard::BoardCursor::announced);
        // Card (1, 1) is turned first; second is the first card in row 1 from column 2 whose
        // picture differs, so the two cannot match.
        const int first = form.Game.Cards[1][1].Picture;
        door.press(Qt::Key_Space);
        QPoint second{2, 1};
        while (form.Game.Cards[second.x()][second.y()].Picture == first)
            second.rx() += 1;
        door.walkTo(second);
        door.press(Qt::Key_Space);
        const QString motif =
            MemoryGame::motifName(form.Game.Cards[second.x()][second.y()].Picture);
        QCOMPARE(door.focusedName(), placeName(second, motif));
        QCOMPARE(door.nameOf({1, 1}), placeName({1, 1}, MemoryGame::motifName(first)));
        // A third card, below second, is pressed while two cards are face up; it must stay face
        // down.
        door.walkTo({second.x(), 2});
        door.press(Qt::Key_Space);
        QCOMPARE(door.focusedName(), placeName(door.at, QStringLiteral("verdeckt")));
        QVERIFY(!form.Game.Cards[door.at.x()][door.at.y()].FaceUp);
        // The cursor goes back to second before the timer fires, so the announcement after the
        // turn-back names that place.
        door.walkTo(second);
        // Earlier announcements are dropped, so the spy holds only what the timer causes.
        announced.clear();
        QCOMPARE(form.p5T1->interval(), TfrmMemory::CheckMs);
        // Waits up to one second for the timer of CheckMs to turn both cards back; exactly one
        // announcement must follow, naming the card under the cursor.
        QTRY_COMPARE_WITH_TIMEOUT(door.focusedName(), placeName(second, QStringLiteral("verdeckt")),
                                  1000);
        QCOMPARE(spoken(announced), QStringList{placeName(second, QStringLiteral("verdeckt"))});
        QCOMPARE(door.nameOf({1, 1}), placeName({1, 1}, QStringLiteral("verdeckt")));
    }

    // Every picture from 1 to PairCount needs its own name: removeDuplicates keeps the count at
    // PairCount only if no two names are equal.
    void memoryMotifsHaveTheirOwnNames() {
        QStringList names;
        for (int picture = 1; picture <= MemoryGame::PairCount; ++picture)
            names << MemoryGame::motifName(picture);
        QCOMPARE(names.first(), QStringLiteral("Schneemann"));
        QCOMPARE(names.last(), QStringLiteral("Fernrohr mit Stern"));
        names.removeDuplicates();
        QCOMPARE(names.size(), MemoryGame::PairCount);
    }

    // The ten right digits by Space, Return and Shift+Space; every choice is read as solved.
    void zahlenSolvedByKeysAlone() {
        MessageRecorder messages;
        Door door = openDoor(QStringLiteral("Zahlen"));
        auto &form = formOf<TfrmZahlenraten>(door);
        // Solves the digits in this mixed order: 9 with Return, other odd digits with Shift+Space
        // and even digits with plain Space. The symbol's name is looked up by its index, the row
        // minus 1.
        for (const int digit : {3, 1, 4, 5, 9, 2, 6, 8, 7, 0}) {
            QCOMPARE(form.modalResult(), int(TTaskForm::mrNone));
            const QPoint place = rightPlace(FirstSymbols, digit);
            door.walkTo(place);
            if (digit == 9)
                door.press(Qt::Key_Return);
            else
                door.press(Qt::Key_Space, digit % 2 ? Qt::ShiftModifier : Qt::NoModifier);
            QCOMPARE(door.nameOf(place),
                     placeName(place, QStringLiteral("%1 für %2, gelöst")
                                          .arg(digit)
                                          .arg(ZahlenGame::symbolName(place.y() - 1))));
        }
        QCOMPARE(form.modalResult(), int(TTaskForm::mrOk));
        QCOMPARE(form.ResultMessage, QStringLiteral("Gratulation! Du hast die Aufgabe gelöst!"));
        QVERIFY(messages.messages.isEmpty());
    }

    // After digit 0 is solved at (1, 7), the test expects (2, 7) and (1, 6) to read as empty,
    // while (10, 10), digit 9 for symbol 9, keeps its candidate name.
    void zahlenNamesTellWhatAPlaceHolds() {
        MessageRecorder messages;
        Door door = openDoor(QStringLiteral("Zahlen"));
        // Digit 0 is cheese, in row 7.
        door.walkTo({1, 7});
        QCOMPARE(door.focusedName(), QStringLiteral("Zeile 7, Spalte 1: 0 für Käse"));
        door.press(Qt::Key_Space);
        QCOMPARE(door.focusedName(), QStringLiteral("Zeile 7, Spalte 1: 0 für Käse, gelöst"));
        // The cursor moves without walkTo here, so at stays at (1, 7); no walkTo follows in this
        // test.
        door.press(Qt::Key_Right);
        QCOMPARE(door.focusedName(), QStringLiteral("Zeile 7, Spalte 2: leer"));
        QCOMPARE(door.nameOf({1, 6}), QStringLiteral("Zeile 6, Spalte 1: leer"));
        QCOMPARE(door.nameOf({10, 10}), QStringLiteral("Zeile 10, Spalte 10: 9 für Bier"));
        QVERIFY(messages.messages.isEmpty());
    }

    // A wrong digit by keys: the message, a new attempt, and the focus stays on the board.
    void zahlenWrongChoiceByKeysStartsANewAttempt() {
        MessageRecorder messages;
        Door door = openDoor(QStringLiteral("Zahlen"));
        auto &form = formOf<TfrmZahlenraten>(door);
        // Digit 4 has symbol 1, so its right place is (5, 2) and Space solves it. Right then moves
        // to (6, 2), which offers digit 5 for symbol 1; that is wrong because digit 5's symbol is
        // 5.
        door.walkTo(rightPlace(FirstSymbols, 4));
        door.press(Qt::Key_Space);
        door.press(Qt::Key_Right);
        door.press(Qt::Key_Space);
        QCOMPARE(messages.messages, QStringList{"Das ist leider falsch!"});
        // The wrong choice brings the second attempt's symbol table, the board keeps the focus,
        // and the place under the cursor reads with the new attempt's names.
        QCOMPARE(form.Game.SymbolOf, SecondSymbols);
        QCOMPARE(QApplication::focusWidget(), door.box);
        QCOMPARE(door.focusedName(), QStringLiteral("Zeile 2, Spalte 6: 5 für Kirschen"));
    }

    // Shift+Tab reaches the tasks, read line by line with the symbols' names or found digits.
    void zahlenTasksAreReadLineByLine() {
        MessageRecorder messages;
        Door door = openDoor(QStringLiteral("Zahlen"));
        auto &form = formOf<TfrmZahlenraten>(door);
        // Digit 6 is the hamburger in row 1.
        door.walkTo(rightPlace(FirstSymbols, 6));
        door.press(Qt::Key_Space);
        // Shift+Tab moves the focus to the task list; door is then pointed at that widget with its
        // cursor taken as (1, 1), so later walkTo calls steer in the list.
        door.press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), form.PaintBox1);
        door.box = form.PaintBox1;
        door.at = {1, 1};
        // Each line names its symbols and shows the digits already found: with digit 6 solved, the
        // hamburger appears as 6.
        QCOMPARE(door.focusedName(),
                 QStringLiteral("Zeile 1, Spalte 1: Sandwich, Bier minus 6 gleich Kirschen, 6"));
        door.walkTo({1, 9});
        QCOMPARE(door.focusedName(),
                 QStringLiteral("Zeile 9, Spalte 1: Hotdog, Eis plus Hotdog gleich Wein, Käse, 6"));
        // Space on a task line shows no message and leaves the symbol table as it was; it moves
        // the focus mark to that task's rectangle.
        door.press(Qt::Key_Space);
        QCOMPARE(form.Game.SymbolOf, FirstSymbols);
        QCOMPARE(form.PaintBox1->focusMark(), zahlen_geometry::taskRect(9));
        QVERIFY(messages.messages.isEmpty());
    }

    // The frame is on the screen only: the board's picture stays as it was while the cursor
    // moves, and a click takes the cursor along.
    void theFrameIsOnTheScreenOnly_data() {
        QTest::addColumn<QString>("door");
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QPoint>("clicked");
        QTest::addColumn<QString>("name");
        // Each row gives the frame expected after one Right press from (1, 1), a point to click,
        // and the name expected at the cursor after the click.
        QTest::newRow("Springer") << "Springer" << QRect(171 + 48, 48, 48, 48) << QPoint(500, 250)
                                  << "Zeile 5, Spalte 7: Springer, Zug 1";
        QTest::newRow("Memory") << "Memory" << QRect(57 + 106, 21, 102, 102) << QPoint(800, 500)
                                << "Zeile 5, Spalte 8: Brotkorb";
        QTest::newRow("Zahlen") << "Zahlen" << QRect(120, 22, 40, 40) << QPoint(20, 42)
                                << "Zeile 1, Spalte 2: 1 für Hamburger";
    }
    void theFrameIsOnTheScreenOnly() {
        QFETCH(QString, door);
        QFETCH(QRect, frame);
        QFETCH(QPoint, clicked);
        QFETCH(QString, name);
        MessageRecorder messages;
        Door opened = openDoor(door);
        // shown() is the board's own picture: it must stay the same when the cursor moves, while a
        // grab of the widget must differ, because the frame is drawn over it only on screen.
        const QImage picture = opened.box->shown();
        opened.press(Qt::Key_Right);
        QCOMPARE(opened.box->focusMark(), frame);
        QCOMPARE(opened.box->shown(), picture);
        QVERIFY(opened.box->grab().toImage() != picture);
        // On Memory's last card the click turns it, the bread basket at this deal; on Zahlen's
        // symbols it does nothing.
        QTest::mouseClick(opened.box, Qt::LeftButton, Qt::NoModifier, clicked);
        // Lets pending events run so the cursor has followed the click before it is read.
        QTest::qWait(1);
        QCOMPARE(opened.focusedName(), name);
    }
};

ADVENT_TEST_MAIN(GameCursorTest)
#include "tst_game_cursors.moc"
