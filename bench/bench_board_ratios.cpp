// Board paints on a plain and on a doubled screen: every puzzle window of the calendar is shown
// on an offscreen screen of ratio 1 and then of ratio 2, and each of its boards is composed there
// as a paint event has it done. One line per window gives the best batch at both ratios, their
// quotient and whether the doubled paint keeps to its budget: under 4 ms and within 4.5 times the
// plain one. `bench_board_ratios NAME` times the one window of that name (for a profiler).
#include "app/UAdventMain.h"
#include "bench/BenchReport.h"
#include "platform/Dialogs.h"
#include "platform/PaintBox.h"
#include "tests/support/ScreensOfRatios.h"

#include <cstdio>
#include <memory>

namespace {

constexpr double budgetMs = 4;
constexpr double budgetQuotient = 4.5;
constexpr bench::Plan repaints{.batches = 7, .runsPerBatch = 10, .per = "paint"};

// The shown boards of a window that paint through a handler.
QList<platform::PaintBox *> boardsOf(const QWidget &window) {
    QList<platform::PaintBox *> boards;
    for (platform::PaintBox *box : window.findChildren<platform::PaintBox *>())
        if (box->isVisibleTo(&window) && box->OnPaint)
            boards << box;
    return boards;
}

// The best time, per paint, of composing every shown board of the window once and drawing its
// picture for the screen, as a paint event has it done.
double paintMs(QWidget &window, qreal ratio) {
    if (!showOnScreenWithRatio(window, ratio))
        return 0;
    const QList<platform::PaintBox *> boards = boardsOf(window);
    const auto paintAll = [&boards] {
        for (platform::PaintBox *box : boards) {
            box->OnPaint();
            box->shownOnScreen();
        }
    };
    paintAll();
    return bench::timeBatches(paintAll, repaints).bestMs;
}

void printWindow(const QString &name, double plainMs, double doubledMs) {
    const double quotient = doubledMs / plainMs;
    const bool holds = doubledMs < budgetMs && quotient <= budgetQuotient;
    std::printf("%-16s ratio 1: %7.3f ms, ratio 2: %7.3f ms, %4.1f x; budget: %s\n",
                qPrintable(name), plainMs, doubledMs, quotient, holds ? "holds" : "MISSED");
}

} // namespace

int main(int argc, char **argv) {
    const ScreensOfRatios screens({1, 2});
    if (!screens.ready())
        return 1;
    bench::Application app(argc, argv);
    platform::setMessageHook([](const QString &) {});
    std::printf("Board repaints, best of %d batches of %d (budget at ratio 2: under %.0f ms and "
                "within %.1f x ratio 1)\n",
                repaints.batches, repaints.runsPerBatch, budgetMs, budgetQuotient);
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    for (const TRaetselDef &door : RaetselDefs()) {
        if (!only.isEmpty() && door.Name != only)
            continue;
        const std::unique_ptr<QWidget> window(door.FormClass());
        // Windows set up their boards when they first show.
        showOnScreenWithRatio(*window, 1);
        if (boardsOf(*window).isEmpty())
            continue;
        const double plainMs = paintMs(*window, 1);
        const double doubledMs = paintMs(*window, 2);
        printWindow(door.Name, plainMs, doubledMs);
    }
    return 0;
}
