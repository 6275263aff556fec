// The calendar on a real Wayland compositor: the test starts its own headless Weston before the
// application object and runs on Qt's Wayland platform, whatever platform CTest asks for.
#include "app/StartUp.h"
#include "app/UAdventMain.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/Resources.h"
#include "tests/harness/WarningTrap.h"
#include "tests/support/HeadlessWeston.h"
#include "tests/support/TestSupport.h"

#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <optional>

namespace {

constexpr int exposeTimeoutMs = 5000;
// How long Qt's Wayland plug-in waits for the compositor to answer a frame.
constexpr int qtFrameTimeoutMs = 100;

enum class Ending { Solved, Wrong, CloseBox, DamagedLevel, OwnBox };

// How the door's window ends, and what the test saw while the door was open.
struct Door {
    Ending ending = Ending::Solved;
    QPointer<QWidget> calendar;
    QPointer<QWidget> puzzle;
    QString puzzleOwner;
    bool calendarOnScreenBehindPuzzle = false;
    QStringList boxes;
};
Door door;

// Which of our windows `window` is, for the assertions: "calendar", "puzzle" or "none".
QString ownerName(const QWindow *window) {
    if (window && door.calendar && window == door.calendar->windowHandle())
        return QStringLiteral("calendar");
    if (window && door.puzzle && window == door.puzzle->windowHandle())
        return QStringLiteral("puzzle");
    return QStringLiteral("none");
}

bool onScreen(QWidget *window) {
    return window->isVisible() && !window->isMinimized() && window->windowHandle()->isExposed();
}

class ScriptedForm : public TTaskForm {
public:
    void FormShow() override {
        TTaskForm::FormShow();
        if (door.ending == Ending::DamagedLevel)
            throw platform::ResourceNotFound("level");
        QTimer::singleShot(0, this, [this] { play(); });
    }

private:
    void play() {
        door.puzzle = this;
        door.puzzleOwner = QTest::qWaitForWindowExposed(this)
                               ? ownerName(windowHandle()->transientParent())
                               : QStringLiteral("never shown");
        // Qt counts a window as exposed again once the compositor has answered its last frame.
        door.calendarOnScreenBehindPuzzle =
            QTest::qWaitFor([] { return onScreen(door.calendar); }, exposeTimeoutMs);
        switch (door.ending) {
        case Ending::Solved:
            setModalResult(mrOk);
            break;
        case Ending::Wrong:
            setModalResult(mrAbort);
            break;
        case Ending::OwnBox:
            platform::showMessage(QStringLiteral("Noch nicht fertig."));
            close();
            break;
        default:
            close();
        }
    }
};

// Answers every message box with a click on its OK button once the compositor shows it, and
// notes "owner: text".
class BoxAnswerer : public QObject {
public:
    BoxAnswerer() {
        connect(&poll_, &QTimer::timeout, this, &BoxAnswerer::answerShownBox);
        poll_.start(10);
    }

private:
    void answerShownBox() {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->windowHandle() || !box->windowHandle()->isExposed())
            return;
        door.boxes << ownerName(box->windowHandle()->transientParent()) + ": " + box->text();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    }

    QTimer poll_;
};

// Notes whether the picture was painted on screen with the door's mark in it.
class MarkPaintWatch : public QObject {
public:
    MarkPaintWatch(TfrmAdventMain &calendar, int gridPosition)
        : calendar_(calendar), gridPosition_(gridPosition) {
        calendar.imgKalender->installEventFilter(this);
    }

    bool paintedWithMark = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint && hasSnowflakeMark(calendar_.Picture, gridPosition_))
            paintedWithMark = true;
        return QObject::eventFilter(watched, event);
    }

private:
    TfrmAdventMain &calendar_;
    int gridPosition_;
};

// Notes whether the program had its window icon when the calendar first showed, then closes it.
class FirstShowWatch : public QObject {
public:
    FirstShowWatch() { QApplication::instance()->installEventFilter(this); }

    bool iconAtFirstShow = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        auto *calendar = qobject_cast<TfrmAdventMain *>(watched);
        if (calendar && event->type() == QEvent::Show) {
            iconAtFirstShow = !QApplication::windowIcon().isNull();
            QTimer::singleShot(0, calendar, &QWidget::close);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

Q_DECLARE_METATYPE(Ending)

class WaylandTest : public QObject {
    Q_OBJECT
public:
    explicit WaylandTest(QString westonFailure) : westonFailure_(std::move(westonFailure)) {}

private slots:
    void initTestCase() {
        if (!westonFailure_.isEmpty())
            QSKIP(qPrintable("Weston cannot start here, so there is no compositor to test on: " +
                             westonFailure_));
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("wayland"),
                 "Qt's Wayland platform plugin is missing (Debian: qt6-wayland)");
        trap_.emplace();
    }

    void init() { trap_->clear(); }

    // Qt draws the title bar here and would not redraw it for a later icon.
    void theCalendarHasItsIconWhenItFirstShows() {
        QApplication::setWindowIcon(QIcon());
        const FirstShowWatch watch;
        QCOMPARE(runCalendar(), 0);
        QVERIFY(watch.iconAtFirstShow);
        QCOMPARE(trap_->caught(), QStringList{});
    }

    void calendarComesBackAfterEveryDoor_data() {
        QTest::addColumn<Ending>("ending");
        QTest::addColumn<QString>("puzzleOwner");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<bool>("marked");
        QTest::newRow("solved") << Ending::Solved << "calendar"
                                << QStringList{"calendar: Die Lösung ist korrekt!"} << true;
        QTest::newRow("wrong") << Ending::Wrong << "calendar"
                               << QStringList{"calendar: Die Lösung ist leider falsch!"} << false;
        QTest::newRow("close box") << Ending::CloseBox << "calendar" << QStringList{} << false;
        QTest::newRow("error box")
            << Ending::DamagedLevel << QString()
            << QStringList{"calendar: Ressource level wurde nicht gefunden"} << false;
        QTest::newRow("puzzle's own box")
            << Ending::OwnBox << "calendar" << QStringList{"puzzle: Noch nicht fertig."} << false;
    }
    void calendarComesBackAfterEveryDoor() {
        QFETCH(Ending, ending);
        QFETCH(QString, puzzleOwner);
        QFETCH(QStringList, boxes);
        QFETCH(bool, marked);
        const TRaetselDefTable defs = everyDoorOpening<ScriptedForm>();
        TfrmAdventMain calendar(defs);
        calendar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&calendar));
        door = Door{ending, &calendar, nullptr, QString(), false, {}};
        MarkPaintWatch watch(calendar, 7);
        {
            const BoxAnswerer answerer;
            QTest::mouseClick(calendar.Raetsel[7].Button, Qt::LeftButton);
        }

        QCOMPARE(door.puzzleOwner, puzzleOwner);
        QCOMPARE(door.calendarOnScreenBehindPuzzle, !puzzleOwner.isEmpty());
        QCOMPARE(door.boxes, boxes);
        // A minimised surface gets no frame callbacks, and Qt counts a window whose frame goes
        // unanswered past its frame timeout as not exposed: a fresh frame shows whether the
        // calendar is really back.
        calendar.update();
        QTest::qWait(3 * qtFrameTimeoutMs);
        QTRY_VERIFY(onScreen(&calendar));
        QTRY_COMPARE(watch.paintedWithMark, marked);
        QCOMPARE(trap_->caught(), QStringList{});
    }

private:
    QString westonFailure_;
    std::optional<harness::WarningTrap> trap_;
};

int main(int argc, char **argv) {
    const HeadlessWeston weston;
    if (weston.running())
        weston.useForQt();
    platform::Application app(argc, argv);
    WaylandTest test(weston.failure());
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wayland.moc"
