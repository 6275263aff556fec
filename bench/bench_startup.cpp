// Start-up benchmark: time from process start to the calendar's window being exposed (mapped)
// and to its first completed paint, the CPU time spent by each point, and peak memory, against a
// bare Qt window of the same size, on a plain screen and on a doubled one (QT_SCALE_FACTOR 2).
// The four kinds of start alternate, each in a fresh home folder, so load on the machine falls on
// all alike; the spread shows how far one run can be trusted. On a busy machine the CPU times are
// the steadier figures. Run without arguments; it starts itself as the child that is measured.
// Offscreen unless QT_QPA_PLATFORM names another platform (xcb under a display, say).
// `bench_startup calendar 0` or `bench_startup bare 0` runs one child alone (for a profiler; set
// QT_SCALE_FACTOR for the doubled screen); `bench_startup grab FILE` saves the calendar with a
// fixed door order and one snowflake mark, so that two builds can be compared pixel for pixel.
#include "app/StartUp.h"
#include "app/UAdventMain.h"
#include "bench/BenchReport.h"
#include "platform/Application.h"
#include "platform/Random.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int runs = 15;

qint64 monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

double cpuMs(const rusage &usage) {
    const auto ms = [](const timeval &t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

rusage resourceUsage() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage;
}

// Prints the time of the first expose and, once the first paint cycle completes, the time, CPU
// and peak memory, then ends the child: no teardown is measured.
class StartWatcher : public QObject {
public:
    explicit StartWatcher(qint64 launchNs) : launchNs_(launchNs) {}

    bool painted() const { return painted_; }

    void reportAndExit() const {
        const double painted = sinceLaunchMs();
        const rusage usage = resourceUsage();
        std::printf("%.2f %.2f %ld\n", painted, cpuMs(usage), usage.ru_maxrss);
        std::fflush(stdout);
        _exit(0);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        const auto *window = qobject_cast<QWindow *>(watched);
        if (event->type() == QEvent::Expose && !exposed_ && window && window->isExposed()) {
            exposed_ = true;
            std::printf("%.2f %.2f\n", sinceLaunchMs(), cpuMs(resourceUsage()));
        }
        if (event->type() == QEvent::Paint)
            painted_ = true;
        return QObject::eventFilter(watched, event);
    }

private:
    double sinceLaunchMs() const { return (monotonicNs() - launchNs_) / 1e6; }

    qint64 launchNs_;
    bool exposed_ = false;
    bool painted_ = false;
};

// Reports when the event that painted the window has been handled, flush included: before
// anything the program queued for after its first paint.
template <class Base> class PaintTimedApplication : public Base {
public:
    PaintTimedApplication(int &argc, char **argv, StartWatcher &watcher)
        : Base(argc, argv), watcher_(watcher) {
        Base::installEventFilter(&watcher);
    }

    bool notify(QObject *receiver, QEvent *event) override {
        ++depth_;
        const bool handled = Base::notify(receiver, event);
        if (--depth_ == 0 && watcher_.painted())
            watcher_.reportAndExit();
        return handled;
    }

private:
    StartWatcher &watcher_;
    int depth_ = 0;
};

int runChild(int argc, char **argv, bool calendar, qint64 launchNs) {
    StartWatcher watcher(launchNs);
    if (calendar) {
        preloadCalendarBackground(); // as main() does
        PaintTimedApplication<platform::Application> app(argc, argv, watcher);
        return runCalendar();
    }
    PaintTimedApplication<QApplication> app(argc, argv, watcher);
    QWidget window;
    window.setFixedSize(1096, 685);
    window.show();
    return QApplication::exec();
}

int grabCalendar(int argc, char **argv, const QString &file) {
    platform::Application app(argc, argv);
    platform::setRandomSeed(2016);
    TfrmAdventMain window;
    window.show();
    window.FlockeMalen(0);
    QApplication::processEvents();
    return window.grab().save(file) ? 0 : 1;
}

struct Series {
    std::vector<double> exposeMs, exposeCpuMs, paintMs, cpuMs, peakKb;
};

void runOnce(const QString &program, const QString &mode, int ratio, Series &series) {
    const QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(ratio));
    for (const char *xdg : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
        env.remove(QString::fromLatin1(xdg));
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(program, {mode, QString::number(monotonicNs())});
    child.waitForFinished(-1);
    const QList<QByteArray> lines = child.readAllStandardOutput().trimmed().split('\n');
    const QList<QByteArray> first = lines.value(0).split(' ');
    const QList<QByteArray> last = lines.value(1).split(' ');
    if (lines.size() != 2 || first.size() != 2 || last.size() != 3) {
        std::fprintf(stderr, "%s child failed: %s\n", qPrintable(mode),
                     child.readAllStandardError().constData());
        std::exit(1);
    }
    series.exposeMs.push_back(first[0].toDouble());
    series.exposeCpuMs.push_back(first[1].toDouble());
    series.paintMs.push_back(last[0].toDouble());
    series.cpuMs.push_back(last[1].toDouble());
    series.peakKb.push_back(last[2].toDouble());
}

void printRow(const char *what, const std::vector<double> &values, double scale = 1) {
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    std::printf("    %-16s %8.1f   (%.1f .. %.1f)\n", what, bench::median(values) * scale,
                *low * scale, *high * scale);
}

void print(const char *title, const Series &series) {
    std::printf("  %s: median (min .. max)\n", title);
    printRow("expose ms", series.exposeMs);
    printRow("first paint ms", series.paintMs);
    printRow("CPU to expose ms", series.exposeCpuMs);
    printRow("CPU to paint ms", series.cpuMs);
    printRow("peak MB", series.peakKb, 1 / 1024.0);
}

std::vector<double> ratios(const std::vector<double> &a, const std::vector<double> &b) {
    std::vector<double> result;
    for (size_t i = 0; i < a.size(); ++i)
        result.push_back(a[i] / b[i]);
    return result;
}

// The starts of both kinds at one screen ratio.
struct Starts {
    int ratio;
    Series bare;
    Series calendar;
};

void printStarts(const Starts &starts) {
    std::printf("at ratio %d\n", starts.ratio);
    print("bare Qt window 1096x685", starts.bare);
    print("calendar", starts.calendar);
    std::printf("  calendar / bare, pair by pair: median (min .. max)\n");
    printRow("expose", ratios(starts.calendar.exposeMs, starts.bare.exposeMs));
    printRow("first paint", ratios(starts.calendar.paintMs, starts.bare.paintMs));
    printRow("CPU to expose", ratios(starts.calendar.exposeCpuMs, starts.bare.exposeCpuMs));
    printRow("CPU to paint", ratios(starts.calendar.cpuMs, starts.bare.cpuMs));
}

} // namespace

int main(int argc, char **argv) {
    if (argc == 3 && (qstrcmp(argv[1], "calendar") == 0 || qstrcmp(argv[1], "bare") == 0)) {
        const qint64 launch = QByteArray(argv[2]).toLongLong();
        return runChild(argc, argv, qstrcmp(argv[1], "calendar") == 0,
                        launch > 0 ? launch : monotonicNs());
    }

    if (argc == 3 && qstrcmp(argv[1], "grab") == 0)
        return grabCalendar(argc, argv, QString::fromLocal8Bit(argv[2]));
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString self = QString::fromLocal8Bit(argv[0]);
    std::array<Starts, 2> screens{{{1, {}, {}}, {2, {}, {}}}};
    for (int i = 0; i < runs; ++i)
        for (Starts &starts : screens) {
            runOnce(self, QStringLiteral("bare"), starts.ratio, starts.bare);
            runOnce(self, QStringLiteral("calendar"), starts.ratio, starts.calendar);
        }
    std::printf("start-up, %d interleaved runs each (%s)\n", runs,
                qgetenv("QT_QPA_PLATFORM").constData());
    for (const Starts &starts : screens)
        printStarts(starts);
    std::printf("first paint, calendar / bare (median of pairs): %.2f at ratio 1 (budget 1.35), "
                "%.2f at ratio 2 (budget 1.5)\n",
                bench::median(ratios(screens[0].calendar.paintMs, screens[0].bare.paintMs)),
                bench::median(ratios(screens[1].calendar.paintMs, screens[1].bare.paintMs)));
    return 0;
}
