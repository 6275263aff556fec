// Door opening: time from a door's click to the end of its puzzle window's first paint. Each door
// is timed in a calendar process of its own, as a player meets it: the calendar shows, does what
// it prepares once shown, and a moment later the door is clicked, then opened again six times.
// Prints the first opening with its page faults and the median of the later ones, in wall time
// and in CPU time of the user-interface thread (the steadier figure on a busy machine).
// Usage: bench_door_open [door ...]   (default every door); `bench_door_open --child DOOR` is the
// measured process.
#include "app/StartUp.h"
#include "app/UAdventMain.h"
#include "bench/BenchReport.h"
#include "platform/AfterFirstPaint.h"
#include "platform/Dialogs.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr int openings = 7;
// A click comes no sooner after the calendar shows.
constexpr int playerDelayMs = 300;

double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

long pageFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

// Notes when a puzzle window has finished its first paint and closes it.
class FirstPaintCloser : public QObject {
public:
    double paintedMs = 0;
    double paintedCpuMs = 0;
    QElapsedTimer clock;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::Paint && widget &&
            qobject_cast<TTaskForm *>(widget->window()) && paintedMs == 0)
            QTimer::singleShot(0, widget->window(), [this, form = widget->window()] {
                paintedMs = clock.nsecsElapsed() / 1e6;
                paintedCpuMs = threadCpuMs();
                form->close();
            });
        return QObject::eventFilter(watched, event);
    }
};

// Shows a calendar, opens `name` seven times and prints one line of figures.
int timeDoor(const QString &name) {
    platform::setMessageHook([](const QString &) {});
    TfrmAdventMain calendar;
    platform::afterFirstPaint(calendar, prepareDoors);
    calendar.show();
    QEventLoop pause;
    QTimer::singleShot(playerDelayMs, &pause, &QEventLoop::quit);
    pause.exec();
    const auto door = std::find_if(calendar.Raetsel.begin(), calendar.Raetsel.end(),
                                   [&name](const TRaetsel &r) { return r.Name == name; });
    if (door == calendar.Raetsel.end())
        return 1;
    FirstPaintCloser closer;
    QApplication::instance()->installEventFilter(&closer);
    std::vector<double> wall, cpu;
    long firstFaults = 0;
    for (int i = 0; i < openings; ++i) {
        closer.paintedMs = 0;
        closer.clock.start();
        const double startCpu = threadCpuMs();
        const long startFaults = pageFaults();
        calendar.RaetselButtonHandler(door->Button);
        if (i == 0)
            firstFaults = pageFaults() - startFaults;
        wall.push_back(closer.paintedMs);
        cpu.push_back(closer.paintedCpuMs - startCpu);
    }
    const std::vector<double> laterWall(wall.begin() + 1, wall.end());
    const std::vector<double> laterCpu(cpu.begin() + 1, cpu.end());
    std::printf("  %-12s %6.1f / %6.1f %7ld %6.1f / %6.1f\n", qPrintable(name), wall[0], cpu[0],
                firstFaults, bench::median(laterWall), bench::median(laterCpu));
    return 0;
}

void timeInOwnProcess(const QString &name) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    child.start(QApplication::applicationFilePath(), {QStringLiteral("--child"), name});
    child.waitForFinished(-1);
    if (child.exitCode() != 0)
        std::printf("  %-12s failed\n", qPrintable(name));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv) {
    bench::Application app(argc, argv);
    const QStringList arguments = QApplication::arguments().mid(1);
    if (arguments.size() == 2 && arguments[0] == QStringLiteral("--child"))
        return timeDoor(arguments[1]);

    QStringList doors = arguments;
    if (doors.isEmpty())
        for (const TRaetselDef &def : RaetselDefs())
            doors.append(def.Name);
    std::printf("click to first paint of the puzzle window, ms (wall / UI-thread CPU)\n");
    std::printf("  %-12s %15s %7s %15s\n", "door", "first", "faults", "median later");
    std::fflush(stdout);
    for (const QString &name : doors)
        timeInOwnProcess(name);
    return 0;
}
