/*
 * Drives a keyboard::BoardCursor on a dialog that holds a button and a PaintBox. The tests check
 * the focus, the framed rectangle, the mouse clicks made from keys, the keys passed on to the
 * window, and the accessible names and announcements. Most tests build a fresh Fixture, open it so
 * the board takes the focus, then press keys on whichever widget has the focus. The Fixture
 * records clicks from the box's OnMouseDown and keys that reach the dialog's keyPressEvent. Digits
 * typed through OnKey go into a contents table that Content reads back. Some tests replace Name or
 * OnKey to act as boards that name their places or take keys themselves.
 */
#include "common/BoardCursor.h"
#include "platform/PaintBox.h"
#include "tests/support/CursorReading.h"
#include "tests/support/TestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>

// The keyboard cursor on a small board of 3 columns and 2 rows of 20-pixel places: what its keys
// send to the board's mouse handlers, what it frames and what a screen reader hears.
namespace {

// Every place is Side pixels square; placeRect adds one pixel, so neighbouring rectangles overlap
// by one pixel column.
constexpr int Side = 20;

// Maps a 1-based place to its pixel rectangle from the origin (10, 5). Place (2, 2) gives x = 10 +
// 20 = 30, y = 5 + 20 = 25 and size 21 x 21, whose centre (40, 35) is where the click tests expect
// the click.
QRect placeRect(const QPoint &place) {
    return {10 + (place.x() - 1) * Side, 5 + (place.y() - 1) * Side, Side + 1, Side + 1};
}

// Collects the first argument of each recorded announced signal, the spoken name, in the order
// they were sent.
QStringList spoken(const QSignalSpy &announced) {
    QStringList names;
    for (const QList<QVariant> &announcement : announced)
        names << announcement.at(0).toString();
    return names;
}

// The button comes before the board in the layout, so a board holding the focus after opening
// shows that it took the focus; the button also lets a test move the focus away and Tab back.
class Fixture : public QDialog {
public:
    Fixture() {
        button = new QPushButton(QStringLiteral("Neues Spiel"), this);
        box = new platform::PaintBox(this);
        box->setMinimumSize(100, 60);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(button);
        layout->addWidget(box);
        // Records each mouse-down as "left x,y" or "right x,y" in box coordinates; modifiers are
        // ignored, so Shift+Space and the menu key read the same.
        box->OnMouseDown = [this](Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
            clicks << QStringLiteral("%1 %2,%3")
                          .arg(button == Qt::LeftButton ? "left" : "right")
                          .arg(x)
                          .arg(y);
        };
        // The cursor works over the box with 3 columns and 2 rows; the callbacks set after it
        // capture this, so each call reads the fixture's current contents.
        cursor = new keyboard::BoardCursor(*box, 3, 2);
        cursor->PlaceRect = placeRect;
        cursor->Content = [this](const QPoint &place) {
            // A place with no typed entry reads as "leer", which is why every untouched place in
            // the tests ends in ": leer".
            return contents.value(cursor->indexOf(place), QStringLiteral("leer"));
        };
        // Returning true tells the cursor the key was taken; non-digits return false and are left
        // to the cursor, which moves, clicks or passes them on to the window.
        cursor->OnKey = [this](const QPoint &place, const QKeyEvent &key) {
            const int digit = keyboard::typedDigit(key);
            if (digit < 0)
                return false;
            // Stores the digit under the place's index, so the next Content call, and with it the
            // focused name, shows it.
            contents[cursor->indexOf(place)] = QString::number(digit);
            return true;
        };
    }

    // Counts the keys that reach the dialog because the board did not take them. QTest::keyClick
    // with a modifier also sends the modifier key itself, so Shift and Control presses are dropped
    // here; without this, Ctrl+Space would add Key_Control to passedOn.
    void keyPressEvent(QKeyEvent *event) override {
        if (event->key() != Qt::Key_Shift && event->key() != Qt::Key_Control)
            passedOn << event->key();
    }

    // Gives "no focused place" when the box has no focused place, as the quiet test shows.
    QString focusedName() const { return cursor_reading::focusedName(box); }

    // Sends the key to the current focus widget, not always the box, so a press after the focus
    // moves lands where a real key would.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    QPushButton *button;
    platform::PaintBox *box;
    keyboard::BoardCursor *cursor;
    QStringList clicks;
    QList<int> passedOn;
    QHash<int, QString> contents;
};

// Waits until the dialog is the active window, since the board has the focus only from then on. A
// failed QVERIFY returns from this helper only; the calling test keeps running.
void open(Fixture &fixture) {
    fixture.show();
    QApplication::setActiveWindow(&fixture);
    QVERIFY(QTest::qWaitForWindowActive(&fixture));
}

} // namespace

class BoardCursorTest : public QObject {
    Q_OBJECT
private slots:
    void theBoardTakesTheFocusWhenItsWindowOpens() {
        Fixture fixture;
        open(fixture);
        // The box has the focus even though the button comes first, and its policy lets both Tab
        // and a click give it the focus.
        QCOMPARE(QApplication::focusWidget(), fixture.box);
        QCOMPARE(fixture.box->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(fixture.focusedName(), QStringLiteral("Zeile 1, Spalte 1: leer"));
        // The frame is placeRect of place (1, 1).
        QCOMPARE(fixture.box->focusMark(), QRect(10, 5, 21, 21));
    }

    // Each row gives a key sequence from place (1, 1), the name it should end on, and the frame,
    // which is placeRect of that place.
    void arrowsMoveByOnePlaceAndStopAtTheEdges_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("frame");
        QTest::newRow("right") << QList<int>{Qt::Key_Right} << "Zeile 1, Spalte 2: leer"
                               << QRect(30, 5, 21, 21);
        QTest::newRow("down") << QList<int>{Qt::Key_Down} << "Zeile 2, Spalte 1: leer"
                              << QRect(10, 25, 21, 21);
        // Left and Up at the first place stay put and do not wrap.
        QTest::newRow("left at the edge")
            << QList<int>{Qt::Key_Left} << "Zeile 1, Spalte 1: leer" << QRect(10, 5, 21, 21);
        QTest::newRow("up at the edge")
            << QList<int>{Qt::Key_Up} << "Zeile 1, Spalte 1: leer" << QRect(10, 5, 21, 21);
        // Three Rights from column 1 reach column 3; the third one hits the edge and is ignored.
        QTest::newRow("far right") << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}
                                   << "Zeile 1, Spalte 3: leer" << QRect(50, 5, 21, 21);
        // The second Down is at the bottom edge; End then goes to column 3 of the row the cursor
        // is on.
        QTest::newRow("end of the second row")
            << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_End} << "Zeile 2, Spalte 3: leer"
            << QRect(50, 25, 21, 21);
        // Home goes back to column 1 of the current row, here row 2, and not to place (1, 1).
        QTest::newRow("home") << QList<int>{Qt::Key_Down, Qt::Key_End, Qt::Key_Home}
                              << "Zeile 2, Spalte 1: leer" << QRect(10, 25, 21, 21);
    }
    void arrowsMoveByOnePlaceAndStopAtTheEdges() {
        QFETCH(QList<int>, keys);
        QFETCH(QString, name);
        QFETCH(QRect, frame);
        Fixture fixture;
        open(fixture);
        for (const int key : keys)
            fixture.press(Qt::Key(key));
        QCOMPARE(fixture.focusedName(), name);
        QCOMPARE(fixture.box->focusMark(), frame);
        // Moving never clicks and never lets an arrow, Home or End through to the window.
        QVERIFY(fixture.clicks.isEmpty());
        QVERIFY(fixture.passedOn.isEmpty());
    }

    // Each row presses one key at place (2, 2) and expects one click at its centre, 40,35: plain
    // Space, Return and keypad Enter click left, while Shift+Space and the menu key click right.
    void keysClickAtThePlacesCentre_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("click");
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << "left 40,35";
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << "left 40,35";
        QTest::newRow("keypad Enter")
            << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "left 40,35";
        QTest::newRow("Shift+Space")
            << int(Qt::Key_Space) << int(Qt::ShiftModifier) << "right 40,35";
        QTest::newRow("menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier) << "right 40,35";
    }
    void keysClickAtThePlacesCentre() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, click);
        Fixture fixture;
        open(fixture);
        // Right then Down reaches place (2, 2), whose rectangle 30,25,21,21 has its centre at
        // 40,35.
        fixture.press(Qt::Key_Right);
        fixture.press(Qt::Key_Down);
        fixture.press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Exactly one click, and nothing passed on: a click key is not also handed to the window.
        QCOMPARE(fixture.clicks, QStringList{click});
        QVERIFY(fixture.passedOn.isEmpty());
    }

    // Keys the board does not take go on to the window, as before the board had a cursor.
    void otherKeysGoOnToTheWindow() {
        Fixture fixture;
        open(fixture);
        fixture.press(Qt::Key_Escape);
        fixture.press(Qt::Key_A);
        // Ctrl+Space is neither a left nor a right click key, so it passes on as Key_Space; the
        // fixture drops the Control press itself.
        fixture.press(Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(fixture.passedOn, QList<int>({Qt::Key_Escape, Qt::Key_A, Qt::Key_Space}));
        QVERIFY(fixture.clicks.isEmpty());
    }

    void theBoardsOwnKeysChangeThePlace() {
        Fixture fixture;
        open(fixture);
        fixture.press(Qt::Key_Right);
        // OnKey takes Key_7 before the cursor sees it and stores 7 at the index of (2, 1), so the
        // name changes and nothing passes on.
        fixture.press(Qt::Key_7);
        QCOMPARE(fixture.focusedName(), QStringLiteral("Zeile 1, Spalte 2: 7"));
        QVERIFY(fixture.passedOn.isEmpty());
    }

    // A board of loose pieces names its places itself and may take the cursor's own keys first:
    // here Space holds a piece and Right carries it, both without a click.
    void aBoardMayNameItsPlacesAndTakeTheCursorsKeys() {
        Fixture fixture;
        bool holding = false;
        // The name uses indexOf + 1, so place (1, 1) is "Teil 1" and (3, 1) is "Teil 3".
        fixture.cursor->Name = [&fixture, &holding](const QPoint &place) {
            return QStringLiteral("Teil %1%2")
                .arg(fixture.cursor->indexOf(place) + 1)
                .arg(holding ? QStringLiteral(", gehalten") : QString());
        };
        // Space toggles holding and is taken, so it makes no click. Right while holding moves two
        // places at once. Every other key returns false and gets the cursor's own handling.
        fixture.cursor->OnKey = [&fixture, &holding](const QPoint &place, const QKeyEvent &key) {
            if (key.key() == Qt::Key_Space) {
                holding = !holding;
                return true;
            }
            if (!holding || key.key() != Qt::Key_Right)
                return false;
            // From (1, 1) this lands on (3, 1), and the focused name follows the board's own
            // moveTo.
            fixture.cursor->moveTo(place + QPoint(2, 0));
            return true;
        };
        open(fixture);
        fixture.press(Qt::Key_Space);
        QCOMPARE(fixture.focusedName(), QStringLiteral("Teil 1, gehalten"));
        fixture.press(Qt::Key_Right);
        QCOMPARE(fixture.focusedName(), QStringLiteral("Teil 3, gehalten"));
        fixture.press(Qt::Key_Space);
        // With holding off, Left falls to the cursor and moves from (3, 1) to (2, 1), "Teil 2".
        fixture.press(Qt::Key_Left);
        QCOMPARE(fixture.focusedName(), QStringLiteral("Teil 2"));
        QVERIFY(fixture.clicks.isEmpty());
        QVERIFY(fixture.passedOn.isEmpty());
    }

    void theBoardHasOneAccessibleChildPerPlace() {
        Fixture fixture;
        open(fixture);
        // Index 4 on 3 columns is row 2, column 2, the place whose child is checked below.
        fixture.contents[4] = QStringLiteral("5, vorgegeben");
        QAccessibleInterface *board = QAccessible::queryAccessibleInterface(fixture.box);
        QVERIFY(board);
        QCOMPARE(board->text(QAccessible::Name), QStringLiteral("Spielfeld"));
        // One child per place: 3 x 2.
        QCOMPARE(board->childCount(), 6);
        QAccessibleInterface *place = board->child(4);
        QCOMPARE(place->text(QAccessible::Name),
                 QStringLiteral("Zeile 2, Spalte 2: 5, vorgegeben"));
        QCOMPARE(place->role(), QAccessible::Cell);
        QCOMPARE(place->parent(), board);
        QCOMPARE(board->indexOfChild(place), 4);
        // The child's rectangle is placeRect(2, 2) in screen coordinates.
        QCOMPARE(place->rect(), QRect(fixture.box->mapToGlobal(QPoint(30, 25)), QSize(21, 21)));
        QVERIFY(!place->state().focused);
        // Only the cursor's place, child 0 at (1, 1), reports the focused state.
        QVERIFY(board->child(0)->state().focused);
        // childAt takes screen coordinates and returns the same interface as child(4).
        QCOMPARE(board->childAt(place->rect().center().x(), place->rect().center().y()), place);
    }

    // A screen reader speaks the place the cursor moves to and the place whose content changed:
    // the cursor sends a focus event for it (Qt delivers it only to a live screen reader; the
    // signal sent with it is what a test can see).
    void movesAndChangesAreAnnouncedAsFocus() {
        Fixture fixture;
        open(fixture);
        QTest::qWait(1); // the announcement of the focus the board took when it opened
        const QSignalSpy announced(fixture.cursor, &keyboard::BoardCursor::announced);
        fixture.press(Qt::Key_Right);
        fixture.press(Qt::Key_Right); // at the edge after this one
        fixture.press(Qt::Key_Right);
        // Typing 3 announces the place again with its new content.
        fixture.press(Qt::Key_3);
        // Space clicks left at (3, 1); the fourth name repeats that place after the click,
        // although the fixture's click handler changes nothing.
        fixture.press(Qt::Key_Space);
        // The press at the edge adds nothing; each of the other four gives one name.
        QCOMPARE(spoken(announced),
                 QStringList({"Zeile 1, Spalte 2: leer", "Zeile 1, Spalte 3: leer",
                              "Zeile 1, Spalte 3: 3", "Zeile 1, Spalte 3: 3"}));
    }

    // Without the focus the board names no focused place and announces nothing.
    void aBoardWithoutTheFocusIsQuiet() {
        Fixture fixture;
        open(fixture);
        // Moving the focus to the button and waiting lets anything queued by the change happen
        // before the spy exists.
        fixture.button->setFocus();
        QTest::qWait(1);
        const QSignalSpy announced(fixture.cursor, &keyboard::BoardCursor::announced);
        // The place changes while the box has no focus, but nothing is said.
        fixture.cursor->moveTo({2, 2});
        QVERIFY(announced.isEmpty());
        QCOMPARE(fixture.focusedName(), QStringLiteral("no focused place"));
        // Tabbing back to the board names its cursor's place after the board.
        fixture.press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), fixture.box);
        QCOMPARE(fixture.focusedName(), QStringLiteral("Zeile 2, Spalte 2: leer"));
        // The announcement may come after the focus change, so it is awaited; the earlier moveTo
        // added nothing of its own.
        QTRY_COMPARE(spoken(announced), QStringList{"Zeile 2, Spalte 2: leer"});
    }

    // A board of pieces names a place as a whole and takes the cursor's keys for itself: here
    // Space carries the cursor to the far corner, announced once, and no click is made.
    void aBoardCanNameItsPlacesAndTakeTheCursorsKeys() {
        Fixture fixture;
        // The name depends on the column alone: x = 1 gives A, x = 3 gives C.
        fixture.cursor->Name = [](const QPoint &place) {
            return QStringLiteral("Stab %1: leer").arg(QChar(u'A' + place.x() - 1));
        };
        // Keeps the fixture's digit handler, so every key but Space still reaches it and, when it
        // returns false, the cursor's own handling.
        const auto digitKey = fixture.cursor->OnKey;
        fixture.cursor->OnKey = [&fixture, digitKey](const QPoint &place, const QKeyEvent &key) {
            if (key.key() != Qt::Key_Space)
                return digitKey(place, key);
            // One jump from (1, 1) to (3, 2) gives one announcement, "Stab C: leer".
            fixture.cursor->moveTo({3, 2});
            return true;
        };
        open(fixture);
        QCOMPARE(fixture.focusedName(), QStringLiteral("Stab A: leer"));
        QTest::qWait(1);
        const QSignalSpy announced(fixture.cursor, &keyboard::BoardCursor::announced);
        fixture.press(Qt::Key_Space);
        // Left from (3, 2) goes to (2, 2), "Stab B: leer".
        fixture.press(Qt::Key_Left);
        QCOMPARE(spoken(announced), QStringList({"Stab C: leer", "Stab B: leer"}));
        QVERIFY(fixture.clicks.isEmpty());
        // Return still clicks at the centre of (2, 2), because digitKey leaves it to the cursor.
        fixture.press(Qt::Key_Return);
        QCOMPARE(fixture.clicks, QStringList{"left 40,35"});
    }

    void typedDigitsAndEmptyingKeys() {
        // A bare key event without a widget is enough for these key-classifying functions.
        const auto key = [](int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            return QKeyEvent(QEvent::KeyPress, code, modifiers);
        };
        QCOMPARE(keyboard::typedDigit(key(Qt::Key_0)), 0);
        QCOMPARE(keyboard::typedDigit(key(Qt::Key_9)), 9);
        // A keypad digit counts; Control with a digit does not, and any non-digit gives -1.
        QCOMPARE(keyboard::typedDigit(key(Qt::Key_4, Qt::KeypadModifier)), 4);
        QCOMPARE(keyboard::typedDigit(key(Qt::Key_4, Qt::ControlModifier)), -1);
        QCOMPARE(keyboard::typedDigit(key(Qt::Key_A)), -1);
        QVERIFY(keyboard::isEmptyingKey(key(Qt::Key_Delete)));
        QVERIFY(keyboard::isEmptyingKey(key(Qt::Key_Backspace)));
        QVERIFY(!keyboard::isEmptyingKey(key(Qt::Key_Space)));
    }

    void leftClickKeys() {
        const auto key = [](int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            return QKeyEvent(QEvent::KeyPress, code, modifiers);
        };
        QVERIFY(keyboard::isLeftClickKey(key(Qt::Key_Space)));
        QVERIFY(keyboard::isLeftClickKey(key(Qt::Key_Return)));
        QVERIFY(keyboard::isLeftClickKey(key(Qt::Key_Enter, Qt::KeypadModifier)));
        // Shift or Control rules out Space and Return; the menu key is a right click, not a left
        // one.
        QVERIFY(!keyboard::isLeftClickKey(key(Qt::Key_Space, Qt::ShiftModifier)));
        QVERIFY(!keyboard::isLeftClickKey(key(Qt::Key_Return, Qt::ControlModifier)));
        QVERIFY(!keyboard::isLeftClickKey(key(Qt::Key_Menu)));
    }
};

ADVENT_TEST_MAIN(BoardCursorTest)
#include "tst_board_cursor.moc"
