// The one way the benchmarks time and print: a warm-up run, then batches of runs, and one line
// per measurement. The machine is shared and its load makes wall time noisy, so the line shows
// the best batch and the processor time beside the average.
#pragma once

#include "platform/Application.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace bench {

// Offscreen unless QT_QPA_PLATFORM names another platform; set before the toolkit starts.
class OffscreenUnlessChosen {
protected:
    OffscreenUnlessChosen() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }
};

// The program's application object on the platform chosen above.
class Application : private OffscreenUnlessChosen, public platform::Application {
public:
    Application(int &argc, char **argv) : platform::Application(argc, argv) {}
};

// The middle value: one slow run among many leaves it alone.
inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A run may do several operations (200 rectangles, say); the figures are then per operation.
struct Plan {
    int batches = 10;
    int runsPerBatch = 50;
    int operationsPerRun = 1;
    double targetMs = 0; // none when 0
    const char *per = "run";
};

// The budget of a paint that follows the pointer: one frame at 60 Hz.
constexpr double OneFrameMs = 1000.0 / 60;

constexpr Plan Frames{.per = "frame"};
constexpr Plan FramesAtPointerRate{.targetMs = OneFrameMs, .per = "frame"};

struct Figures {
    double bestMs = 0;
    double averageMs = 0;
    double processorMs = 0;
};

inline double processorMs() {
    return 1000.0 * double(std::clock()) / CLOCKS_PER_SEC;
}

// Three significant digits also for the figures far below a millisecond.
inline int decimalsFor(double ms) {
    return ms > 0 ? std::max(3, 2 - int(std::floor(std::log10(ms)))) : 3;
}

inline double batchMs(const std::function<void()> &run, const Plan &plan) {
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < plan.runsPerBatch; ++i)
        run();
    return timer.nsecsElapsed() / 1e6 / plan.runsPerBatch / plan.operationsPerRun;
}

inline Figures timeBatches(const std::function<void()> &run, const Plan &plan) {
    Figures figures;
    double totalMs = 0;
    const double processorStart = processorMs();
    for (int batch = 0; batch < plan.batches; ++batch) {
        const double ms = batchMs(run, plan);
        figures.bestMs = batch == 0 ? ms : std::min(figures.bestMs, ms);
        totalMs += ms;
    }
    const int operations = plan.batches * plan.runsPerBatch * plan.operationsPerRun;
    figures.processorMs = (processorMs() - processorStart) / operations;
    figures.averageMs = totalMs / plan.batches;
    return figures;
}

// Judged on the best batch: the slower ones also count the other programs on the machine.
inline void printTarget(const Plan &plan, double bestMs) {
    if (plan.targetMs <= 0)
        return;
    std::printf("; target under %.3g ms: %s", plan.targetMs,
                bestMs < plan.targetMs ? "holds" : "MISSED");
}

inline void print(const char *name, const Figures &figures, const Plan &plan) {
    std::printf("%-50s best %.*f ms, average %.*f ms, processor %.*f ms per %s (%d x %d runs)",
                name, decimalsFor(figures.bestMs), figures.bestMs, decimalsFor(figures.averageMs),
                figures.averageMs, decimalsFor(figures.processorMs), figures.processorMs, plan.per,
                plan.batches, plan.runsPerBatch);
    printTarget(plan, figures.bestMs);
    std::printf("\n");
}

inline void measure(const char *name, const Plan &plan, const std::function<void()> &run) {
    run(); // warm the caches
    print(name, timeBatches(run, plan), plan);
}

inline void measure(const char *name, const std::function<void()> &run) {
    measure(name, Plan{}, run);
}

// A cold first run cannot be repeated: it is timed once, without warm-up.
inline void measureOnce(const char *name, const std::function<void()> &run) {
    const Plan once{.batches = 1, .runsPerBatch = 1};
    print(name, timeBatches(run, once), once);
}

} // namespace bench
