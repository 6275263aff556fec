// The paints of the pouring puzzle and the chocolate machine: one full jug picture composed and
// handed to the paint box; the machine picture, the funnel row a choice repaints, and the whole
// machine window as an exposure paints it.
#include "platform/Application.h"
#include "riddles/U_Milch.h"
#include "riddles/U_Schokolade.h"

#include <QElapsedTimer>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int Batches = 5;
constexpr int Repetitions = 100;

// The best batch stands for the paint itself; the others carry the noise of a shared machine.
void report(const char *name, const std::function<void()> &frame) {
    frame(); // warm the glyph and image caches
    double best = 0;
    double total = 0;
    for (int batch = 0; batch < Batches; ++batch) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < Repetitions; ++i)
            frame();
        const double perFrame = timer.nsecsElapsed() / 1e6 / Repetitions;
        best = batch == 0 ? perFrame : std::min(best, perFrame);
        total += perFrame;
    }
    std::printf("%s: %.3f ms per frame in the best batch, %.3f ms on average (%d x %d runs)\n",
                name, best, total / Batches, Batches, Repetitions);
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::Application app(argc, argv);

    TfrmMilch jugs;
    jugs.show();
    int pour = 0;
    report("jug paint", [&] {
        jugs.Kanne = {13 - pour % 6, pour % 6, 0};
        ++pour;
        jugs.PaintBox1Paint();
    });

    TfrmSchokolade machine;
    machine.show();
    QImage target(machine.size(), QImage::Format_RGB32);
    report("machine picture paint", [&] { machine.Image1->render(&target); });
    report("funnel row paint (a choice)", [&] { machine.Panel1->render(&target); });
    report("whole machine window paint (exposure)", [&] { machine.render(&target); });
    return 0;
}
