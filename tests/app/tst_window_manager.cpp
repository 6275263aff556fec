// The calendar on X11 under a window manager, acted on as a player and a task bar do: the test
// starts its own virtual display with Openbox before the application object and runs on Qt's
// X11 platform, whatever platform CTest asks for. Clicks, activations, minimising and close
// requests go through the window manager (xdotool, wmctrl), never straight to Qt.
#include "app/UAdventMain.h"
#include "platform/Application.h"
#include "tests/support/HeadlessX11.h"
#include "tests/support/TestSupport.h"

#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// A loaded machine (CI runs two tests at once) is slow to settle.
constexpr int settleTimeoutMs = 10000;

enum class Action { ClickOnRestoredCalendar, CloseRequestFromTaskBar, MinimisedDoor };

// What the test saw after the player's action, while the door was still open.
struct Seen {
    QString activeInQt;
    QString activeForWindowManager;
    QString inFront;
    bool doorMinimised = true;
    bool calendarShown = false;
};

struct Door {
    Action action = Action::ClickOnRestoredCalendar;
    QString display;
    QPointer<QWidget> calendar;
    QPointer<QWidget> puzzle;
    Seen seen;
};
Door door;

QString xId(const QWidget *window) {
    return QStringLiteral("0x%1").arg(window->winId(), 0, 16);
}

std::optional<QString> xTool(const QStringList &command) {
    return runOnDisplay(door.display, command);
}

// Which of our windows an X window id (decimal or hex) is: "calendar", "door" or "none".
QString nameOf(const QString &id) {
    bool valid = false;
    const WId window = id.trimmed().toULongLong(&valid, 0);
    if (valid && door.calendar && window == door.calendar->winId())
        return QStringLiteral("calendar");
    if (valid && door.puzzle && window == door.puzzle->winId())
        return QStringLiteral("door");
    return QStringLiteral("none");
}

QString activeInQt() {
    const QWidget *active = QApplication::activeWindow();
    if (active && active == door.calendar)
        return QStringLiteral("calendar");
    return active && active == door.puzzle ? QStringLiteral("door") : QStringLiteral("none");
}

QString activeForWindowManager() {
    return nameOf(xTool({"xdotool", "getactivewindow"}).value_or(QString()));
}

// The highest of our windows in the window manager's stacking order.
QString inFront() {
    const QString stacking =
        xTool({"xprop", "-root", "_NET_CLIENT_LIST_STACKING"}).value_or(QString()).section('#', 1);
    QString front = QStringLiteral("none");
    for (const QString &id : stacking.split(',')) {
        const QString name = nameOf(id);
        if (name != QLatin1String("none"))
            front = name;
    }
    return front;
}

Seen whatThePlayerSees() {
    return {activeInQt(), activeForWindowManager(), inFront(), door.puzzle->isMinimized(),
            door.calendar->isVisible()};
}

bool doorInFrontAndActive() {
    const Seen seen = whatThePlayerSees();
    return seen.activeInQt == QLatin1String("door") &&
           seen.activeForWindowManager == QLatin1String("door") &&
           seen.inFront == QLatin1String("door") && !seen.doorMinimised;
}

// The calendar's entry in a task bar chosen: the window manager restores it and activates it.
void activateFromTaskBar(QWidget *window) {
    xTool({"xdotool", "windowactivate", xId(window)});
}

void clickOn(QWidget *window, const QPoint &where) {
    const QPoint at = window->mapToGlobal(where);
    xTool({"xdotool", "mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

class ScriptedForm : public TTaskForm {
public:
    void FormShow() override {
        TTaskForm::FormShow();
        QTimer::singleShot(0, this, [this] { play(); });
    }

private:
    void play() {
        door.puzzle = this;
        static_cast<void>(QTest::qWaitForWindowActive(this));
        switch (door.action) {
        case Action::ClickOnRestoredCalendar:
            activateFromTaskBar(door.calendar);
            static_cast<void>(QTest::qWaitFor(
                [] { return door.calendar->windowHandle()->isExposed(); }, settleTimeoutMs));
            // On the tree at the left, beside the puzzle in the middle of the screen.
            clickOn(door.calendar, QPoint(60, 600));
            break;
        case Action::CloseRequestFromTaskBar:
            xTool({"wmctrl", "-i", "-c", xId(door.calendar)});
            break;
        case Action::MinimisedDoor:
            xTool({"xdotool", "windowminimize", xId(this)});
            static_cast<void>(QTest::qWaitFor([this] { return isMinimized(); }, settleTimeoutMs));
            activateFromTaskBar(door.calendar);
            break;
        }
        // Time for the window manager to act on the request before the state is read.
        QTest::qWait(300);
        static_cast<void>(QTest::qWaitFor(doorInFrontAndActive, settleTimeoutMs));
        door.seen = whatThePlayerSees();
        ResultMessage = QStringLiteral("weiter");
        setModalResult(mrOk);
    }
};

} // namespace

Q_DECLARE_METATYPE(Action)

class WindowManagerTest : public QObject {
    Q_OBJECT
public:
    WindowManagerTest(QString display, QString failure)
        : display_(std::move(display)), failure_(std::move(failure)) {}

private slots:
    void initTestCase() {
        if (!failure_.isEmpty())
            QSKIP(qPrintable("No virtual display with a window manager here: " + failure_));
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
                 "Qt's X11 platform plugin is missing (Debian: qt6-qpa-plugins)");
    }

    void theOpenDoorStaysInFrontAndActive_data() {
        QTest::addColumn<Action>("action");
        QTest::newRow("click on the calendar from the task bar") << Action::ClickOnRestoredCalendar;
        QTest::newRow("close request from the task bar") << Action::CloseRequestFromTaskBar;
        QTest::newRow("minimised door") << Action::MinimisedDoor;
    }
    void theOpenDoorStaysInFrontAndActive() {
        QFETCH(Action, action);
        const TRaetselDefTable defs = everyDoorOpening<ScriptedForm>();
        TfrmAdventMain calendar(defs);
        calendar.show();
        QVERIFY(QTest::qWaitForWindowActive(&calendar));
        door = Door{action, display_, &calendar, nullptr, Seen{}};
        MessageRecorder recorder;
        QTest::mouseClick(calendar.Raetsel[7].Button, Qt::LeftButton);

        QCOMPARE(door.seen.activeInQt, QStringLiteral("door"));
        QCOMPARE(door.seen.activeForWindowManager, QStringLiteral("door"));
        QCOMPARE(door.seen.inFront, QStringLiteral("door"));
        QVERIFY(!door.seen.doorMinimised);
        QVERIFY(door.seen.calendarShown);
        // The game went on to its verdict, and the calendar came back after it.
        QCOMPARE(recorder.messages, QStringList{"weiter"});
        QVERIFY(hasSnowflakeMark(calendar.Picture, 7));
        QTRY_COMPARE(activeForWindowManager(), QStringLiteral("calendar"));
        QVERIFY(!calendar.isMinimized());
    }

    // With no door open, the task bar's close request closes the calendar as before.
    void theCalendarClosesWithNoDoorOpen() {
        TfrmAdventMain calendar;
        calendar.show();
        QVERIFY(QTest::qWaitForWindowActive(&calendar));
        door = Door{Action::CloseRequestFromTaskBar, display_, &calendar, nullptr, Seen{}};
        QVERIFY(xTool({"wmctrl", "-i", "-c", xId(&calendar)}));
        QTRY_VERIFY(!calendar.isVisible());
    }

private:
    QString display_;
    QString failure_;
};

int main(int argc, char **argv) {
    const OwnConfigurationFolder configuration;
    const HeadlessX11 desktop;
    if (desktop.running())
        desktop.useForQt();
    platform::Application app(argc, argv);
    // The last test closes the calendar, the program's last window, with no loop to end.
    QApplication::setQuitOnLastWindowClosed(false);
    WindowManagerTest test(desktop.display(), desktop.failure());
    return QTest::qExec(&test, argc, argv);
}

#include "tst_window_manager.moc"
