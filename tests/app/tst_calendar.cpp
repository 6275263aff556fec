#include "app/UAdventMain.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTimer>
#include <memory>

namespace {

// What the test windows saw and how they end.
struct Script {
    int result = TTaskForm::mrOk;
    QString message;
    QString seenCaption;
    bool calendarWasMinimised = false;
    QWidget *seenParent = nullptr;
};
Script script;
TfrmAdventMain *calendar = nullptr;

class ScriptedForm : public TTaskForm {
public:
    void FormShow() override {
        TTaskForm::FormShow();
        script.seenCaption = windowTitle();
        script.calendarWasMinimised = calendar && calendar->isMinimized();
        script.seenParent = parentWidget();
        QTimer::singleShot(0, this, [this] {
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
        setModalResult(mrOk);
    }
};

// A level that cannot be read: the window raises the error while it sets itself up.
class DamagedLevelForm : public TTaskForm {
public:
    void FormShow() override {
        TTaskForm::FormShow();
        throw platform::ResourceNotFound("level");
    }
};

// Counts the destroy handler runs, and whether the window still existed then.
int destroyedWhileAlive = 0;
bool aliveForm = false;
class CountingForm : public TTaskForm {
public:
    CountingForm() { aliveForm = true; }
    ~CountingForm() override { aliveForm = false; }
    void FormShow() override {
        TTaskForm::FormShow();
        QTimer::singleShot(0, this, [this] { close(); });
    }
    void FormDestroy() override {
        destroyedWhileAlive += aliveForm ? 1 : 0;
        TTaskForm::FormDestroy();
    }
};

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
    QObject::connect(&watchdog, &QTimer::timeout, [] { qFatal("The modal loop never ended"); });
    watchdog.start(5000);
    QTest::mouseClick(main.Raetsel[0].Button, Qt::LeftButton);
    if (marked)
        *marked = hasSnowflakeMark(main.Picture, 0);
    return main.isMinimized() ? QStringList{"calendar stays minimised"} : recorder.messages;
}

// Bold Arial of 36 points, centred over the button at x = 521 + 120 * column, its bottom on the
// button's top edge.
void drawExpectedDayNumber(platform::Canvas &canvas, int gridPosition, int day) {
    canvas.setFontName("Arial");
    canvas.setFontBold(true);
    canvas.setFontSize(36);
    canvas.setBrushStyle(platform::BrushStyle::Clear);
    const QString text = QString::number(day);
    canvas.textOut(521 + 120 * (gridPosition % 5) - canvas.textWidth(text) / 2,
                   250 + 90 * (gridPosition / 5) - canvas.textHeight(text), text);
}

int gridPositionOf(const TfrmAdventMain &main, const QString &name) {
    for (int i = 0; i < 24; ++i)
        if (main.Raetsel[i].Name == name)
            return i;
    return -1;
}

} // namespace

class CalendarTest : public QObject {
    Q_OBJECT
private slots:
    void doorTableIsInDayOrderAndEveryDoorOpens() {
        const QStringList expected{"Geschenke", "Fillomino",  "Marzipan",  "Lager",      "Test",
                                   "Pyramiden", "Steine",     "Kalender",  "1024",       "Memory",
                                   "Vogelhaus", "Schokolade", "Türme",     "Gitter",     "Kugel",
                                   "Code",      "Springer",   "Sudoku 2D", "Licht",      "Buch",
                                   "Diamanten", "Nachricht",  "Zahlen",    "Weihnachten"};
        QStringList names;
        for (const TRaetselDef &def : RaetselDefs()) {
            names << def.Name;
            QVERIFY2(def.FormClass, qPrintable(def.Name));
        }
        QCOMPARE(names, expected);
    }

    void everyBuiltDoorOpensItsWindow() {
        // Each window is created as the calendar creates it, shown, and closed by its close box.
        for (const TRaetselDef &def : RaetselDefs()) {
            if (!def.FormClass)
                continue;
            const std::unique_ptr<TTaskForm> form(def.FormClass());
            form->TaskName = def.Name;
            form->show();
            QVERIFY(QTest::qWaitForWindowExposed(form.get()));
            QCOMPARE(form->windowTitle(), "Tarvo-Zerarevuvaviziz 2016 - " + def.Name + " - ");
            form->close();
            QCOMPARE(form->result(), int(TTaskForm::mrCancel));
        }
    }

    void doorsAreShuffledByTheGenerator() {
        platform::setRandomSeed(4711);
        TfrmAdventMain main;
        const QList<int> expected{19, 14, 20, 15, 18, 21, 9, 16, 6, 3,  7, 13,
                                  22, 23, 4,  11, 12, 5,  0, 2,  8, 10, 1, 17};
        for (int i = 0; i < 24; ++i) {
            const TRaetsel &door = main.Raetsel[i];
            QCOMPARE(door.Index, expected[i]);
            QCOMPARE(door.Name, RaetselDefs()[door.Index].Name);
            QCOMPARE(door.Button->text(), door.Name);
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
            QVERIFY2(expected.image().copy(band) != background.copy(band), qPrintable(door));
            QVERIFY2(main.Picture.image().copy(band) == expected.image().copy(band),
                     qPrintable(door));
        }
        QCOMPARE(main.Picture.image(), expected.image());
    }

    void verdicts_data() {
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("marked");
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
        QVERIFY(script.calendarWasMinimised);
        // A dialog of the calendar, so that a compositor keeps it above the calendar.
        QCOMPARE(script.seenParent, static_cast<QWidget *>(&main));
        QVERIFY(!main.isMinimized());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&main));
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
};

ADVENT_TEST_MAIN(CalendarTest)
#include "tst_calendar.moc"
