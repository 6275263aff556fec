// Start-up benchmark: time from process start to the first completed paint of the calendar,
// and its peak memory, side by side with a bare Qt window of the same size.
// Run without arguments; it starts itself as the child that is measured. Offscreen unless
// QT_QPA_PLATFORM names another platform (xcb under a display, say).
#include "app/UAdventMain.h"
#include "common/ServerConnection.h"
#include "common/USettings.h"
#include "platform/Application.h"
#include "platform/Resources.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int runs = 15;

// Ends the child as soon as its window (or any widget in it) has painted once, after that
// paint cycle completes: no teardown is measured.
class FirstPaintWatcher : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, [] {
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                std::printf("%ld\n", usage.ru_maxrss);
                std::fflush(stdout);
                _exit(0);
            });
        return QObject::eventFilter(watched, event);
    }
};

int runChild(int argc, char **argv, bool calendar) {
    FirstPaintWatcher watcher;
    if (calendar) {
        platform::Application app(argc, argv);
        platform::preloadPicture(QStringLiteral("advent_background"));
        const server::ServerConnection connection;
        const TAppSettings settings;
        TfrmAdventMain window;
        app.installEventFilter(&watcher);
        window.show();
        return QCoreApplication::exec();
    }
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(1096, 685);
    app.installEventFilter(&watcher);
    window.show();
    return QCoreApplication::exec();
}

struct Figures {
    double medianMs;
    double peakMb;
};

Figures measure(const QString &program, const QString &mode) {
    std::vector<double> times;
    double peakKb = 0;
    for (int i = 0; i < runs; ++i) {
        QProcess child;
        QElapsedTimer timer;
        timer.start();
        child.start(program, {mode});
        child.waitForFinished(-1);
        times.push_back(timer.nsecsElapsed() / 1e6);
        peakKb = std::max(peakKb, child.readAllStandardOutput().trimmed().toDouble());
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], peakKb / 1024.0};
}

} // namespace

int main(int argc, char **argv) {
    if (argc == 2 && (qstrcmp(argv[1], "calendar") == 0 || qstrcmp(argv[1], "bare") == 0))
        return runChild(argc, argv, qstrcmp(argv[1], "calendar") == 0);

    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString self = QString::fromLocal8Bit(argv[0]);
    const Figures bare = measure(self, "bare");
    const Figures calendar = measure(self, "calendar");
    std::printf("start to first paint, median of %d runs (offscreen)\n", runs);
    std::printf("  bare Qt window 1096x685: %7.1f ms  peak %5.1f MB\n", bare.medianMs, bare.peakMb);
    std::printf("  calendar:                %7.1f ms  peak %5.1f MB\n", calendar.medianMs,
                calendar.peakMb);
    std::printf("  ratio calendar / bare:   %7.2f\n", calendar.medianMs / bare.medianMs);
    return 0;
}
