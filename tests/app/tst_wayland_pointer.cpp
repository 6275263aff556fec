// The calendar on a Wayland compositor, acted on with a player's pointer: Weston shows its
// output in a window of the test's own virtual X display, whose pointer (xdotool) is Weston's,
// and what a player sees is a screenshot of that display. The test runs on Qt's Wayland
// platform, whatever platform CTest asks for.
#include "app/UAdventMain.h"
#include "platform/Application.h"
#include "tests/support/HeadlessWeston.h"
#include "tests/support/HeadlessX11.h"
#include "tests/support/TestSupport.h"

#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstring>
#include <optional>

namespace {

// A loaded machine (CI runs two tests at once) is slow to settle.
constexpr int settleTimeoutMs = 10000;
// Large enough to lie over the calendar wherever Weston places the two.
constexpr QSize doorSize(600, 400);

// A minimised door is not among them: Weston 10 ignores a minimise request, so whether the door
// counts as minimised when the calendar is clicked is a race; the offscreen calendar test and the
// X11 window-manager test cover it.
enum class Action { ClickOnCalendar, ClickOnCalendarsCloseBox };

// What the player saw after the action, while the door was still open.
struct Seen {
    QString active;
    bool doorWhollyOnScreen = false;
    bool calendarShown = false;
};

struct Door {
    Action action = Action::ClickOnCalendar;
    QString display;
    QPointer<QWidget> calendar;
    QPoint calendarOnScreen;
    QPointer<QWidget> puzzle;
    bool doorOverCalendarAtFirst = false;
    Seen seen;
};
Door door;

QImage screenshot() {
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("screen.png"));
    runOnDisplay(door.display, {"import", "-window", "root", file});
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}

bool matchesAt(const QImage &screen, const QImage &patch, int x, int y) {
    const qsizetype rowBytes = patch.width() * qsizetype(sizeof(QRgb));
    for (int row = 0; row < patch.height(); ++row)
        if (std::memcmp(screen.constScanLine(y + row) + x * sizeof(QRgb), patch.constScanLine(row),
                        rowBytes) != 0)
            return false;
    return true;
}

// Where `patch` shows whole on `screen`: its top-left corner.
std::optional<QPoint> find(const QImage &screen, const QImage &patch) {
    const QRgb first = patch.pixel(0, 0);
    for (int y = 0; y + patch.height() <= screen.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(screen.constScanLine(y));
        for (int x = 0; x + patch.width() <= screen.width(); ++x)
            if (line[x] == first && matchesAt(screen, patch, x, y))
                return QPoint(x, y);
    }
    return std::nullopt;
}

QImage lookOf(QWidget *window, const QRect &part) {
    return window->grab(part).toImage().convertToFormat(QImage::Format_RGB32);
}

std::optional<QRect> doorOnScreen() {
    const std::optional<QPoint> at = find(screenshot(), lookOf(door.puzzle, door.puzzle->rect()));
    return at ? std::optional<QRect>(QRect(*at, door.puzzle->size())) : std::nullopt;
}

QString activeWindowName() {
    const QWidget *active = QApplication::activeWindow();
    if (active && active == door.calendar)
        return QStringLiteral("calendar");
    return active && active == door.puzzle ? QStringLiteral("door") : QStringLiteral("none");
}

void clickAt(const QPoint &at) {
    runOnDisplay(door.display, {"xdotool", "mousemove", QString::number(at.x()),
                                QString::number(at.y()), "click", "1"});
}

// A point of the calendar's picture that the door's window does not cover.
QPoint calendarBeside(const std::optional<QRect> &doorWindow) {
    const QRect calendar(door.calendarOnScreen, door.calendar->size());
    for (const QPoint &corner :
         {calendar.topLeft() + QPoint(20, 20), calendar.bottomLeft() + QPoint(20, -20),
          calendar.topRight() + QPoint(-20, 20), calendar.bottomRight() + QPoint(-20, -20)})
        if (!doorWindow || !doorWindow->adjusted(-10, -10, 10, 10).contains(corner))
            return corner;
    return calendar.center();
}

// Qt's title bar on Weston: its close box sits 17 pixels left of the window's right edge,
// 15 pixels above the top of its content.
QPoint calendarsCloseBox() {
    return door.calendarOnScreen + QPoint(door.calendar->width() - 14, -15);
}

// A face no photograph has: stripes of pure colours, so that it is found on the screen alone.
class ScriptedForm : public TTaskForm {
public:
    ScriptedForm() { setClientSize(doorSize.width(), doorSize.height()); }

    void FormShow() override {
        TTaskForm::FormShow();
        QTimer::singleShot(0, this, [this] { play(); });
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        const QList<QColor> stripes{Qt::red, Qt::green, Qt::blue, Qt::magenta};
        for (int x = 0; x < width(); x += 10)
            painter.fillRect(x, 0, 10, height(), stripes[(x / 10) % stripes.size()]);
    }

private:
    void play() {
        door.puzzle = this;
        static_cast<void>(QTest::qWaitFor([this] { return isActiveWindow(); }, settleTimeoutMs));
        std::optional<QRect> shown;
        static_cast<void>(QTest::qWaitFor([&shown] { return (shown = doorOnScreen()).has_value(); },
                                          settleTimeoutMs));
        door.doorOverCalendarAtFirst =
            shown && shown->intersects(QRect(door.calendarOnScreen, door.calendar->size()));
        switch (door.action) {
        case Action::ClickOnCalendar:
            clickAt(calendarBeside(shown));
            break;
        case Action::ClickOnCalendarsCloseBox:
            clickAt(calendarsCloseBox());
            break;
        }
        // Time for the compositor to act on the click before the state is read.
        QTest::qWait(300);
        static_cast<void>(QTest::qWaitFor(
            [] { return activeWindowName() == QLatin1String("door") && doorOnScreen(); },
            settleTimeoutMs));
        door.seen = {activeWindowName(), doorOnScreen().has_value(), door.calendar->isVisible()};
        ResultMessage = QStringLiteral("weiter");
        setModalResult(mrOk);
    }
};

} // namespace

Q_DECLARE_METATYPE(Action)

class WaylandPointerTest : public QObject {
    Q_OBJECT
public:
    WaylandPointerTest(QString display, QString failure)
        : display_(std::move(display)), failure_(std::move(failure)) {}

private slots:
    void initTestCase() {
        if (!failure_.isEmpty())
            QSKIP(qPrintable("No Weston on a virtual display here: " + failure_));
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("wayland"),
                 "Qt's Wayland platform plugin is missing (Debian: qt6-wayland)");
    }

    void theOpenDoorStaysInFrontAndActive_data() {
        QTest::addColumn<Action>("action");
        QTest::newRow("click on the calendar") << Action::ClickOnCalendar;
        QTest::newRow("click on the calendar's close box") << Action::ClickOnCalendarsCloseBox;
    }
    void theOpenDoorStaysInFrontAndActive() {
        QFETCH(Action, action);
        const TRaetselDefTable defs = everyDoorOpening<ScriptedForm>();
        TfrmAdventMain calendar(defs);
        calendar.show();
        QVERIFY(
            QTest::qWaitFor([&calendar] { return calendar.isActiveWindow(); }, settleTimeoutMs));
        door = Door{action, display_, &calendar, {}, nullptr, false, Seen{}};
        std::optional<QPoint> tree;
        const QRect treePart(40, 580, 32, 32);
        QVERIFY(QTest::qWaitFor(
            [&] { return (tree = find(screenshot(), lookOf(&calendar, treePart))).has_value(); },
            settleTimeoutMs));
        door.calendarOnScreen = *tree - treePart.topLeft();
        MessageRecorder recorder;
        QTest::mouseClick(calendar.Raetsel[7].Button, Qt::LeftButton);

        QVERIFY(door.doorOverCalendarAtFirst);
        QCOMPARE(door.seen.active, QStringLiteral("door"));
        QVERIFY(door.seen.doorWhollyOnScreen);
        QVERIFY(door.seen.calendarShown);
        QCOMPARE(recorder.messages, QStringList{"weiter"});
        QVERIFY(hasSnowflakeMark(calendar.Picture, 7));
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&calendar));
    }

private:
    QString display_;
    QString failure_;
};

int main(int argc, char **argv) {
    const OwnConfigurationFolder configuration;
    const HeadlessX11 screen(HeadlessX11::Manager::None);
    const std::optional<HeadlessWeston> weston =
        screen.running() ? std::optional<HeadlessWeston>(std::in_place, screen.display())
                         : std::nullopt;
    if (weston && weston->running())
        weston->useForQt();
    const QString failure = !screen.running() ? screen.failure() : weston->failure();
    platform::Application app(argc, argv);
    WaylandPointerTest test(screen.display(), failure);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wayland_pointer.moc"
