/*
 * Tests the advent calendar window: the door table and its seeded shuffle, where the buttons and
 * the drawn day numbers sit, the hidden shortcuts, arrow and Enter keys on the door grid, and what
 * happens when a door window opens. Test window classes take the place of the real doors and
 * report back through file-scope globals: script, beside, calendar and two counters. A test fills
 * these in, points calendar at its window when the form needs it, and clicks or keys a door. It
 * reads the results once the click returns, because the door runs modally inside that click.
 * Afterwards calendar is cleared again.
 */
#include "app/UAdventMain.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>
#include <memory>

namespace {

// What the test windows saw and how they end.
struct Script {
    // The modal result ScriptedForm sets; mrCancel instead makes it close itself, as the close box
    // would.
    int result = TTaskForm::mrOk;
    QString message;
    // These three are written by ScriptedForm::FormShow at the moment the door is shown, so they
    // record the calendar's state while a door is open.
    QString seenCaption;
    bool calendarWasMinimised = false;
    QWidget *seenParent = nullptr;
};
// Each test reassigns this whole before clicking a door, so no value carries over from an earlier
// test.
Script script;
// Points at the test's calendar only while a door is being opened. ScriptedForm checks it for
// null, but the PlayedBesideForm helpers dereference it, so tests using those must set it first.
TfrmAdventMain *calendar = nullptr;

class ScriptedForm : public TTaskForm {
public:
    void FormShow() override {
        TTaskForm::FormShow();
        script.seenCaption = windowTitle();
        script.calendarWasMinimised = calendar && calendar->isMinimized();
        script.seenParent = parentWidget();
        // A zero-delay timer fires only once an event loop runs, so the verdict is given from
        // inside the door's modal loop rather than during show.
        QTimer::singleShot(0, this, [this] {
            // A cancel is produced by closing the window, the same path
            // everyBuiltDoorOpensItsWindow shows yields mrCancel, so no result message is set.
            if (script.result == mrCancel) {
                close();
                return;
            }
            ResultMessage = script.message;
            setModalResult(script.result);
        });
    }
};

// Finds its puzzle solved while it is being shown, before the modal loop runs.
class SolvedAtOnceForm : public TTaskForm {
public:
    void FormShow() override {
        TTaskForm::FormShow();
        ResultMessage = QStringLiteral("sofort gelöst");
        // Setting the result here, before any modal loop has started, checks that the calendar
        // still ends the door, shows the message and marks the door.
        setModalResult(mrOk);
    }
};

// A level that cannot be read: the window raises the error while it sets itself up.
class DamagedLevelForm : public TTaskForm {
public:
    void FormShow() override {
        TTaskForm::FormShow();
        // The calendar is expected to turn this into the message "Ressource level wurde nicht
        // gefunden" and leave the door unmarked.
        throw platform::ResourceNotFound("level");
    }
};

// Counts the destroy handler runs, and whether the window still existed then.
int destroyedWhileAlive = 0;
// True from the constructor to the destructor, so destroyedWhileAlive counts only those
// FormDestroy runs that come before the object is gone.
bool aliveForm = false;
class CountingForm : public TTaskForm {
public:
    CountingForm() { aliveForm = true; }
    ~CountingForm() override { aliveForm = false; }
    void FormShow() override {
        TTaskForm::FormShow();
        // Closes from inside the modal loop without a verdict, so the test expects no message at
        // all.
        QTimer::singleShot(0, this, [this] { close(); });
    }
    void FormDestroy() override {
        destroyedWhileAlive += aliveForm ? 1 : 0;
        TTaskForm::FormDestroy();
    }
};

// Keeps the real table's names and order and replaces only each window factory, so gridPositionOf
// still finds doors such as "Buch".
TTaskForm *createScripted() {
    return new ScriptedForm;
}

TRaetselDefTable scriptedDefs() {
    TRaetselDefTable defs = RaetselDefs();
    for (TRaetselDef &def : defs)
        def.FormClass = createScripted;
    return defs;
}

// Opens the first door of a calendar whose doors all open the given window; a window that never
// ends its modal loop fails the test instead of hanging it.
QStringList openFirstDoor(TTaskFormClass formClass, bool *marked = nullptr) {
    TRaetselDefTable defs = RaetselDefs();
    for (TRaetselDef &def : defs)
        def.FormClass = formClass;
    TfrmAdventMain main(defs);
    main.show();
    MessageRecorder recorder;
    QTimer watchdog;
    // Five seconds without the click returning aborts the whole run with qFatal, instead of
    // blocking on a modal loop that never ends.
    QObject::connect(&watchdog, &QTimer::timeout, [] { qFatal("The modal loop never ended"); });
    watchdog.start(5000);
    QTest::mouseClick(main.Raetsel[0].Button, Qt::LeftButton);
    // The mark is read only when the caller asks for it, and before main is destroyed.
    if (marked)
        *marked = hasSnowflakeMark(main.Picture, 0);
    // A calendar still minimised after the door is reported as a message of its own, so the
    // caller's list comparison fails and says why.
    return main.isMinimized() ? QStringList{"calendar stays minimised"} : recorder.messages;
}

// Bold Arial of 36 points, centred over the button at x = 521 + 120 * column, its bottom on the
// button's top edge.
void drawExpectedDayNumber(platform::Canvas &canvas, int gridPosition, int day) {
    // The 521 comes from the button grid: a button at x = 472 + 120 * column is 98 wide, so its
    // centre is 472 + 49 = 521.
    canvas.setFontName("Arial");
    canvas.setFontBold(true);
    canvas.setFontSize(36);
    canvas.setBrushStyle(platform::BrushStyle::Clear);
    const QString text = QString::number(day);
    // For grid position 7 (column 2, row 1), the text is centred on x = 761 and its bottom sits at
    // y = 340, the top edge of that button.
    canvas.textOut(521 + 120 * (gridPosition % 5) - canvas.textWidth(text) / 2,
                   250 + 90 * (gridPosition / 5) - canvas.textHeight(text), text);
}

// Returns -1 when no door carries the name.
int gridPositionOf(const TfrmAdventMain &main, const QString &name) {
    for (int i = 0; i < 24; ++i)
        if (main.Raetsel[i].Name == name)
            return i;
    return -1;
}

// What a player does to the calendar while a door is open, and what the test saw after it.
enum class Beside { CloseRequest, Activation, ActivationOfMinimisedDoor, ActivationOverDoorsBox };

// doorMinimised starts true, and every other flag starts as the opposite of what the test expects.
// A form that never reaches the end of playBeside therefore fails the checks.
struct BesideTheDoor {
    Beside action = Beside::Activation;
    bool closeAccepted = false;
    bool calendarShown = false;
    bool doorMinimised = true;
    QString activeAfter;
};
BesideTheDoor beside;

// Which window is active: "calendar", "door", "box" or "none".
QString activeWindowName() {
    // Any active window other than the calendar that is not a QMessageBox counts as the door.
    const QWidget *active = QApplication::activeWindow();
    if (!active)
        return QStringLiteral("none");
    if (active == calendar)
        return QStringLiteral("calendar");
    return qobject_cast<const QMessageBox *>(active) ? QStringLiteral("box")
                                                     : QStringLiteral("door");
}

// The calendar back from the task bar and activated, as a player's click or a task bar does.
void activateCalendar() {
    calendar->showNormal();
    calendar->activateWindow();
}

// Waits until the given window is active, and notes which one is.
void noteActiveWindow(const QString &expected) {
    // The wait's outcome is ignored. What is active afterwards is recorded instead, so a mismatch
    // shows up in the test's QCOMPARE with the window's name.
    static_cast<void>(
        QTest::qWaitFor([&expected] { return activeWindowName() == expected; }, 2000));
    beside.activeAfter = activeWindowName();
}

// Does what `beside` asks once it is on screen and active, then ends solved.
class PlayedBesideForm : public TTaskForm {
public:
    void FormShow() override {
        TTaskForm::FormShow();
        QTimer::singleShot(0, this, [this] { playBeside(); });
    }

private:
    void playBeside() {
        // The player acts beside the door only once the door has become the active window.
        static_cast<void>(QTest::qWaitForWindowActive(this));
        switch (beside.action) {
        case Beside::CloseRequest:
            // Records whether the calendar accepted the close request; the test expects it to be
            // refused while a door is open.
            beside.closeAccepted = calendar->windowHandle()->close();
            noteActiveWindow(QStringLiteral("door"));
            break;
        case Beside::Activation:
            activateCalendar();
            noteActiveWindow(QStringLiteral("door"));
            break;
        case Beside::ActivationOfMinimisedDoor:
            showMinimized();
            // The door must first lose activation, or activating the calendar would not test
            // bringing a minimised door back.
            static_cast<void>(
                QTest::qWaitFor([] { return activeWindowName() != QStringLiteral("door"); }, 2000));
            activateCalendar();
            noteActiveWindow(QStringLiteral("door"));
            break;
        case Beside::ActivationOverDoorsBox:
            showOwnBox();
            break;
        }
        // Read after the action, these show whether the calendar stayed on screen and the door
        // came back unminimised.
        beside.calendarShown = calendar->isVisible();
        beside.doorMinimised = isMinimized();
        ResultMessage = QStringLiteral("weiter");
        setModalResult(mrOk);
    }

    // The door's own box, answered once the calendar has been activated over it.
    void showOwnBox() {
        // The box is the door's child, so it is a dialog over the door rather than over the
        // calendar.
        QMessageBox box(QMessageBox::NoIcon, QString(), QStringLiteral("Noch nicht fertig."),
                        QMessageBox::Ok, this);
        // Runs inside box.exec(): it activates the calendar over the box, expects the box to be
        // active again, then presses Ok to end exec.
        QTimer::singleShot(0, &box, [&box] {
            static_cast<void>(QTest::qWaitForWindowActive(&box));
            activateCalendar();
            noteActiveWindow(QStringLiteral("box"));
            QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
        });
        box.exec();
    }
};

} // namespace

// Lets Beside serve as a QTest data column and be read back by QFETCH.
Q_DECLARE_METATYPE(Beside)

class CalendarTest : public QObject {
    Q_OBJECT
private slots:
    void doorTableIsInDayOrderAndEveryDoorOpens() {
        // Door names in day order; index n of RaetselDefs is day n + 1.
        const QStringList expected{"Geschenke", "Fillomino",  "Marzipan",  "Lager",      "Test",
                                   "Pyramiden", "Steine",     "Kalender",  "1024",       "Memory",
                                   "Vogelhaus", "Schokolade", "Türme",     "Gitter",     "Kugel",
                                   "Code",      "Springer",   "Sudoku 2D", "Licht",      "Buch",
                                   "Diamanten", "Nachricht",  "Zahlen",    "Weihnachten"};
        QStringList names;
        for (const TRaetselDef &def : RaetselDefs()) {
            names << def.Name;
            // Every door must have a window factory, not just be listed.
            QVERIFY2(def.FormClass, qPrintable(def.Name));
        }
        QCOMPARE(names, expected);
    }

    void everyBuiltDoorOpensItsWindow() {
        // Each window is created as the calendar creates it, shown, and closed by its close box.
        for (const TRaetselDef &def : RaetselDefs()) {
            if (!def.FormClass)
                continue;
            // Each window is created as the calendar creates it, with TaskName set, so that the
            // caption can be checked.
            const std::unique_ptr<TTaskForm> form(def.FormClass());
            form->TaskName = def.Name;
            form->show();
            QVERIFY(QTest::qWaitForWindowExposed(form.get()));
            QCOMPARE(form->windowTitle(), "Tarvo-Zerarevuvaviziz 2016 - " + def.Name + " - ");
            form->close();
            // A close with no verdict must come back as mrCancel.
            QCOMPARE(form->result(), int(TTaskForm::mrCancel));
        }
    }

    void doorsAreShuffledByTheGenerator() {
        // The same seed must always give this grid order; expected[i] is the table index of the
        // door placed at grid position i.
        platform::setRandomSeed(4711);
        TfrmAdventMain main;
        const QList<int> expected{19, 14, 20, 15, 18, 21, 9, 16, 6, 3,  7, 13,
                                  22, 23, 4,  11, 12, 5,  0, 2,  8, 10, 1, 17};
        for (int i = 0; i < 24; ++i) {
            const TRaetsel &door = main.Raetsel[i];
            QCOMPARE(door.Index, expected[i]);
            QCOMPARE(door.Name, RaetselDefs()[door.Index].Name);
            QCOMPARE(door.Button->text(), door.Name);
            // The "Tag" property holds the grid position, not the day.
            QCOMPARE(door.Button->property("Tag").toInt(), i);
            QVERIFY(door.Button->isEnabled());
        }
    }

    void twoStartsDiffer() {
        platform::setRandomSeed(1);
        TfrmAdventMain first;
        platform::setRandomSeed(2);
        TfrmAdventMain second;
        bool differs = false;
        for (int i = 0; i < 24; ++i)
            differs |= first.Raetsel[i].Index != second.Raetsel[i].Index;
        QVERIFY(differs);
    }

    void windowAndButtonsSitAtTheirPlaces() {
        TfrmAdventMain main;
        QCOMPARE(main.size(), QSize(1096, 685));
        QCOMPARE(main.windowTitle(), QStringLiteral("Tarvo-Zerarevuvaviziz 2016"));
        QCOMPARE(main.lbTitle->text(), QStringLiteral("Tarvo-Zerarevuvaviziz 2016"));
        QCOMPARE(main.lbTitle->pos(), QPoint(464, 72));
        QCOMPARE(main.lbTitle->palette().color(QPalette::WindowText), QColor(0, 255, 0));
        for (int i = 0; i < 24; ++i) {
            const QRect geometry = main.Raetsel[i].Button->geometry();
            QCOMPARE(geometry, QRect(472 + 120 * (i % 5), 250 + 90 * (i / 5), 98, 25));
            // A player's click lands on the button, not on the picture below it.
            QCOMPARE(main.childAt(geometry.center()), main.Raetsel[i].Button);
        }
        QCOMPARE(main.Raetsel[23].Button->geometry().topLeft(), QPoint(832, 610));
    }

    void dayNumbersAreDrawnAboveTheButtons_data() {
        QTest::addColumn<unsigned>("seed");
        QTest::newRow("one arrangement") << 4711u;
        QTest::newRow("another arrangement") << 1u;
    }
    void dayNumbersAreDrawnAboveTheButtons() {
        QFETCH(unsigned, seed);
        // Two seeds put different day numbers over the same buttons, so a picture drawn for a
        // fixed order would fail.
        platform::setRandomSeed(seed);
        TfrmAdventMain main;
        const QImage background = platform::loadPicture("advent_background");
        platform::Canvas expected(background.copy());
        for (int i = 0; i < 24; ++i)
            drawExpectedDayNumber(expected, i, main.Raetsel[i].Index + 1);
        for (int i = 0; i < 24; ++i) {
            // The band between this button and the one above it.
            const QRect band(472 + 120 * (i % 5) - 11, 250 + 90 * (i / 5) - 65, 120, 65);
            const QString door = QString("door %1, day %2").arg(i).arg(main.Raetsel[i].Index + 1);
            // Makes sure the number really changes the band, so the next equality cannot pass on
            // an empty band.
            QVERIFY2(expected.image().copy(band) != background.copy(band), qPrintable(door));
            QVERIFY2(main.Picture.image().copy(band) == expected.image().copy(band),
                     qPrintable(door));
        }
        // Beyond the bands, nothing else in the picture may differ from the background with the 24
        // numbers on it.
        QCOMPARE(main.Picture.image(), expected.image());
    }

    void verdicts_data() {
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("marked");
        // Results are plain ints matching TTaskForm's modal results: the rows expect 1 to count as
        // solved, 3 as wrong, and 2 to take ScriptedForm's close path, with no message.
        QTest::newRow("solved, default text")
            << 1 << QString() << QStringList{"Die Lösung ist korrekt!"} << true;
        QTest::newRow("solved, own text")
            << 1 << "So teuer war das Buch!" << QStringList{"So teuer war das Buch!"} << true;
        QTest::newRow("wrong, default text")
            << 3 << QString() << QStringList{"Die Lösung ist leider falsch!"} << false;
        QTest::newRow("wrong, own text") << 3 << "falsch!" << QStringList{"falsch!"} << false;
        QTest::newRow("close box") << 2 << QString() << QStringList{} << false;
    }
    void verdicts() {
        QFETCH(int, result);
        QFETCH(QString, message);
        QFETCH(QStringList, shown);
        QFETCH(bool, marked);
        const TRaetselDefTable defs = scriptedDefs();
        TfrmAdventMain main(defs);
        main.show();
        calendar = &main;
        script = Script{result, message, {}, false, nullptr};
        const int door = gridPositionOf(main, "Buch");
        QStringList messages;
        bool markedBeforeMessage = false;
        // The hook reads the snowflake mark when the message appears, to show that the mark is
        // drawn before the player sees the verdict.
        platform::setMessageHook([&](const QString &text) {
            messages << text;
            markedBeforeMessage = hasSnowflakeMark(main.Picture, door);
        });
        QTest::mouseClick(main.Raetsel[door].Button, Qt::LeftButton);
        platform::setMessageHook({});
        calendar = nullptr;

        QCOMPARE(messages, shown);
        QCOMPARE(hasSnowflakeMark(main.Picture, door), marked);
        QCOMPARE(markedBeforeMessage, marked);
        QCOMPARE(script.seenCaption, QStringLiteral("Tarvo-Zerarevuvaviziz 2016 - Buch - "));
        // While a door is shown, the calendar is minimised; after the verdict it must be restored
        // and active again.
        QVERIFY(script.calendarWasMinimised);
        // A dialog of the calendar, so that a compositor keeps it above the calendar.
        QCOMPARE(script.seenParent, static_cast<QWidget *>(&main));
        QVERIFY(!main.isMinimized());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&main));
        // A verdict marks only its own door.
        for (int i = 0; i < 24; ++i)
            if (i != door)
                QVERIFY(!hasSnowflakeMark(main.Picture, i));
    }

    void aPuzzleThatFailsToLoadShowsTheErrorAndRestoresTheCalendar() {
        TRaetselDefTable defs = RaetselDefs();
        for (TRaetselDef &def : defs)
            def.FormClass = []() -> TTaskForm * { throw platform::ResourceNotFound("fehlt"); };
        TfrmAdventMain main(defs);
        main.show();
        MessageRecorder recorder;
        QTest::mouseClick(main.Raetsel[0].Button, Qt::LeftButton);
        // The resource name from the exception is built into the message text.
        QCOMPARE(recorder.messages, QStringList{"Ressource fehlt wurde nicht gefunden"});
        QVERIFY(!main.isMinimized());
        QVERIFY(!hasSnowflakeMark(main.Picture, 0));
    }

    void aVerdictWhileTheWindowIsShownEndsItsLoop() {
        bool marked = false;
        QCOMPARE(openFirstDoor([]() -> TTaskForm * { return new SolvedAtOnceForm; }, &marked),
                 QStringList{"sofort gelöst"});
        QVERIFY(marked);
    }

    void aDamagedLevelShowsTheErrorAndClosesWithoutVerdict() {
        bool marked = true;
        QCOMPARE(openFirstDoor([]() -> TTaskForm * { return new DamagedLevelForm; }, &marked),
                 QStringList{"Ressource level wurde nicht gefunden"});
        QVERIFY(!marked);
    }

    void theDestroyHandlerRunsOnceBeforeTheWindowGoes() {
        destroyedWhileAlive = 0;
        // The form closes without a verdict, so no message appears. The destroy handler must run
        // exactly once and before the destructor.
        QCOMPARE(openFirstDoor([]() -> TTaskForm * { return new CountingForm; }), QStringList{});
        QCOMPARE(destroyedWhileAlive, 1);
        QVERIFY(!aliveForm);
    }

    void hiddenShortcutsDoNothing() {
        TfrmAdventMain main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        const QImage before = main.Picture.image();
        MessageRecorder recorder;
        for (QAction *action : {main.ShowComLog, main.ResetIni, main.ProxySettings}) {
            QSignalSpy triggered(action, &QAction::triggered);
            // Presses each action's first key combination; each must fire once and leave no
            // message, picture change or hidden window behind.
            const QKeyCombination keys = action->shortcut()[0];
            QTest::keyClick(&main, keys.key(), keys.keyboardModifiers());
            QCOMPARE(triggered.count(), 1);
        }
        QCOMPARE(main.ShowComLog->shortcut(), QKeySequence("Ctrl+Alt+D"));
        QCOMPARE(main.ResetIni->shortcut(), QKeySequence("Ctrl+Alt+Z"));
        QCOMPARE(main.ProxySettings->shortcut(), QKeySequence("Ctrl+Alt+P"));
        QVERIFY(recorder.messages.isEmpty());
        QCOMPARE(main.Picture.image(), before);
        QVERIFY(main.isVisible() && !main.isMinimized());
    }

    // Nothing a player does to the calendar beside an open door loses the door: it comes back in
    // front with the focus, and the game goes on to its verdict.
    void theOpenDoorCannotBeLostBesideTheCalendar_data() {
        QTest::addColumn<Beside>("action");
        QTest::addColumn<QString>("activeAfter");
        QTest::newRow("close request") << Beside::CloseRequest << "door";
        QTest::newRow("activation") << Beside::Activation << "door";
        QTest::newRow("minimised door") << Beside::ActivationOfMinimisedDoor << "door";
        QTest::newRow("door's own box") << Beside::ActivationOverDoorsBox << "box";
    }
    void theOpenDoorCannotBeLostBesideTheCalendar() {
        QFETCH(Beside, action);
        QFETCH(QString, activeAfter);
        TRaetselDefTable defs = RaetselDefs();
        for (TRaetselDef &def : defs)
            def.FormClass = []() -> TTaskForm * { return new PlayedBesideForm; };
        TfrmAdventMain main(defs);
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        calendar = &main;
        // Resets every result flag to the opposite of what the test expects.
        beside = BesideTheDoor{action, false, false, true, QString()};
        MessageRecorder recorder;
        QTest::mouseClick(main.Raetsel[0].Button, Qt::LeftButton);
        calendar = nullptr;

        QCOMPARE(beside.activeAfter, activeAfter);
        // A close request on the calendar is refused while the door is open.
        QVERIFY(!beside.closeAccepted);
        QVERIFY(beside.calendarShown);
        QVERIFY(!beside.doorMinimised);
        QCOMPARE(recorder.messages, QStringList{"weiter"});
        QVERIFY(hasSnowflakeMark(main.Picture, 0));
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&main));
        // With the door ended, the close box closes the calendar again.
        QVERIFY(main.windowHandle()->close());
        QVERIFY(!main.isVisible());
    }

    void arrowsMoveAlongTheDoorGrid_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::newRow("right") << 0 << int(Qt::Key_Right) << 1;
        QTest::newRow("right at the row's end") << 4 << int(Qt::Key_Right) << 4;
        QTest::newRow("left") << 8 << int(Qt::Key_Left) << 7;
        // Arrows never wrap: leaving a row's start or end keeps the focus where it is.
        QTest::newRow("left at the row's start") << 10 << int(Qt::Key_Left) << 10;
        QTest::newRow("down") << 2 << int(Qt::Key_Down) << 7;
        // The grid is 5 wide with 24 doors, so the last row holds only 20 to 23. Down from 18
        // reaches 23, but from 19 there is no 24 and the focus stays.
        QTest::newRow("down into the short row") << 18 << int(Qt::Key_Down) << 23;
        QTest::newRow("down past the short row") << 19 << int(Qt::Key_Down) << 19;
        QTest::newRow("down at the bottom") << 21 << int(Qt::Key_Down) << 21;
        QTest::newRow("up") << 22 << int(Qt::Key_Up) << 17;
        QTest::newRow("up at the top") << 3 << int(Qt::Key_Up) << 3;
        QTest::newRow("right at the short row's end") << 23 << int(Qt::Key_Right) << 23;
    }
    void arrowsMoveAlongTheDoorGrid() {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        TfrmAdventMain main;
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        main.Raetsel[from].Button->setFocus(Qt::TabFocusReason);
        MessageRecorder recorder;
        // Keys go to whatever widget holds the focus, as a player's keys would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(QApplication::focusWidget(), main.Raetsel[to].Button);
        QCOMPARE(main.focusWidget()->property("Tag").toInt(), to);
        QVERIFY(recorder.messages.isEmpty());
    }

    void returnAndEnterOpenTheFocusedDoor_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        // The keypad Enter arrives with KeypadModifier, as it does from a real keypad.
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    }
    void returnAndEnterOpenTheFocusedDoor() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        const TRaetselDefTable defs = scriptedDefs();
        TfrmAdventMain main(defs);
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        calendar = &main;
        script = Script{TTaskForm::mrOk, QStringLiteral("offen"), {}, false, nullptr};
        const int door = gridPositionOf(main, "Buch");
        // Reached by arrows from the first door, as a player gets there.
        main.Raetsel[0].Button->setFocus(Qt::TabFocusReason);
        // Walks down door / 5 rows, then right door % 5 columns. If "Buch" sat at 13, that would
        // be two Downs to 10 and three Rights to 13.
        for (int row = 0; row < door / 5; ++row)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        for (int column = 0; column < door % 5; ++column)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(main.focusWidget(), main.Raetsel[door].Button);
        MessageRecorder recorder;
        // The same key that opens the door must also carry it through to its verdict and mark.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));
        calendar = nullptr;

        QCOMPARE(script.seenCaption, QStringLiteral("Tarvo-Zerarevuvaviziz 2016 - Buch - "));
        QCOMPARE(recorder.messages, QStringList{"offen"});
        QVERIFY(hasSnowflakeMark(main.Picture, door));
        // The focus is back on the door, where the next key goes on.
        QTRY_COMPARE(QApplication::focusWidget(), main.Raetsel[door].Button);
    }
};

ADVENT_TEST_MAIN(CalendarTest)
#include "tst_calendar.moc"
