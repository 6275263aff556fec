// Door opening: time from a door's click to the end of its puzzle window's first paint, for
// every door, with the calendar shown as at start-up. Prints the first opening of each door and
// the median of the later ones, in wall time and in CPU time of the user-interface thread (the
// steadier figure on a busy machine). Door names given as arguments time only those doors.
#include "app/UAdventMain.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

constexpr int openings = 7;

double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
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

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::Application app(argc, argv);
    platform::setMessageHook([](const QString &) {});
    TfrmAdventMain calendar;
    calendar.show();
    QApplication::processEvents();
    FirstPaintCloser closer;
    app.installEventFilter(&closer);

    std::printf("click to first paint of the puzzle window, ms (wall / UI-thread CPU)\n");
    std::printf("  %-12s %15s %15s\n", "door", "first", "median later");
    const QStringList chosen = QApplication::arguments().mid(1);
    for (int day = 0; day < 24; ++day) {
        const auto door = std::find_if(calendar.Raetsel.begin(), calendar.Raetsel.end(),
                                       [day](const TRaetsel &r) { return r.Index == day; });
        if (!chosen.isEmpty() && !chosen.contains(door->Name))
            continue;
        std::vector<double> wall, cpu;
        for (int i = 0; i < openings; ++i) {
            closer.paintedMs = 0;
            closer.clock.start();
            const double startCpu = threadCpuMs();
            calendar.RaetselButtonHandler(door->Button);
            wall.push_back(closer.paintedMs);
            cpu.push_back(closer.paintedCpuMs - startCpu);
        }
        const std::vector<double> laterWall(wall.begin() + 1, wall.end());
        const std::vector<double> laterCpu(cpu.begin() + 1, cpu.end());
        std::printf("  %-12s %6.1f / %6.1f %6.1f / %6.1f\n", qPrintable(door->Name), wall[0],
                    cpu[0], median(laterWall), median(laterCpu));
    }
    return 0;
}
