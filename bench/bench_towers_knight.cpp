// The boards of the four-peg towers and the knight's tour: one full paint each, composed on its
// canvas and handed to a paint box, in the states that draw the most.
#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/PaintBox.h"
#include "riddles/HanoiGame.h"
#include "riddles/SpringerBoard.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>

namespace {

constexpr int Batches = 10;
constexpr int FramesPerBatch = 50;

// The machine is shared: the best batch and the processor time show the cost of a paint, the
// mean what other programs left of it.
void report(const char *name, const std::function<void()> &frame) {
    frame(); // warm the glyph and image caches
    double best = 0;
    double total = 0;
    const std::clock_t cpuStart = std::clock();
    for (int batch = 0; batch < Batches; ++batch) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < FramesPerBatch; ++i)
            frame();
        const double perFrame = timer.nsecsElapsed() / 1e6 / FramesPerBatch;
        best = batch == 0 ? perFrame : std::min(best, perFrame);
        total += perFrame;
    }
    const double cpuPerFrame =
        1000.0 * double(std::clock() - cpuStart) / CLOCKS_PER_SEC / (Batches * FramesPerBatch);
    std::printf("%s: %.3f ms per frame in the best batch, %.3f ms on average, %.3f ms of "
                "processor time (%d x %d runs)\n",
                name, best, total / Batches, cpuPerFrame, Batches, FramesPerBatch);
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::Application app(argc, argv);
    platform::PaintBox box;

    HanoiGame towers;
    towers.reset();
    towers.click(1); // a disc held up: the selection frame is drawn too
    const HanoiGeometry towerGeometry(815, 388, towers.DiscCount);
    platform::Canvas towerCanvas(815, 388);
    report("towers paint", [&] {
        towers.paint(towerCanvas, towerGeometry);
        box.drawImage(0, 0, towerCanvas.image());
    });

    // The empty tour: 40 red discs, each with its count.
    SpringerBoard knight;
    knight.reset();
    const SpringerGeometry knightGeometry(727, 336, knight.Cols, knight.Rows);
    platform::Canvas knightCanvas(727, 336);
    report("knight's tour paint, every square a candidate", [&] {
        knight.paint(knightCanvas, knightGeometry);
        box.drawImage(0, 0, knightCanvas.image());
    });
    return 0;
}
