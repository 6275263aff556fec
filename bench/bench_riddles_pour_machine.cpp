// The paints of the pouring puzzle and the chocolate machine: one full jug picture composed and
// handed to the paint box; the machine picture, the funnel row a choice repaints, and the whole
// machine window as an exposure paints it.
#include "BenchReport.h"
#include "riddles/U_Milch.h"
#include "riddles/U_Schokolade.h"

#include <QImage>

namespace {

constexpr bench::Plan FiveBatches{.batches = 5, .runsPerBatch = 100, .per = "frame"};

} // namespace

int main(int argc, char **argv) {
    bench::Application app(argc, argv);

    TfrmMilch jugs;
    jugs.show();
    int pour = 0;
    bench::measure("jug paint", FiveBatches, [&] {
        jugs.Kanne = {13 - pour % 6, pour % 6, 0};
        ++pour;
        jugs.PaintBox1Paint();
        jugs.PaintBox1->shownOnScreen();
    });

    TfrmSchokolade machine;
    machine.show();
    QImage target(machine.size(), QImage::Format_RGB32);
    bench::measure("machine picture paint", FiveBatches, [&] { machine.Image1->render(&target); });
    bench::measure("funnel row paint (a choice)", FiveBatches,
                   [&] { machine.Panel1->render(&target); });
    bench::measure("whole machine window paint (exposure)", FiveBatches,
                   [&] { machine.render(&target); });
    return 0;
}
