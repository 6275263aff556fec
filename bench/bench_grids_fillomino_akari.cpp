// Paint cost of the Fillomino and "Licht" boards at their window sizes (compose on the Canvas and
// copy to the paint box), and of one light recomputation.
#include "BenchReport.h"
#include "grids/AkariBoard.h"
#include "grids/U_Akari.h"
#include "grids/U_fillomino.h"
#include "platform/PaintBox.h"
#include "platform/Resources.h"

namespace {

// A half-filled Fillomino board: every other free cell holds its solution number.
void fillHalf(Tfrmfillo &form) {
    bool fill = true;
    for (int x = 1; x <= Tfrmfillo::GridSize; ++x) {
        for (int y = 1; y <= Tfrmfillo::GridSize; ++y) {
            if (form.Board.Given[x][y] != 0)
                continue;
            if (fill)
                form.Board.Current[x][y] = form.Board.Solution[x][y];
            fill = !fill;
        }
    }
}

// All but one of the solution lamps: the board is nearly lit, the verdict does not fire.
void placeLampsButOne(grids::AkariBoard &board) {
    board.Lamp = board.SolutionLamp;
    for (int x = 1; x <= grids::AkariBoard::GridSize; ++x) {
        for (int y = 1; y <= grids::AkariBoard::GridSize; ++y) {
            if (board.Lamp[x][y] != 0) {
                board.Lamp[x][y] = 0;
                board.RecomputeLight();
                return;
            }
        }
    }
}

} // namespace

int main(int argc, char **argv) {
    bench::Application app(argc, argv);

    Tfrmfillo fillomino;
    fillomino.show();
    fillHalf(fillomino);
    bench::measure("Fillomino paint (509 x 500)", bench::Frames, [&] {
        fillomino.u5pb1Paint();
        fillomino.u5pb1->shownOnScreen();
    });

    TfrmAkari akari;
    akari.show();
    placeLampsButOne(akari.Board);
    bench::measure("Licht paint with 16 lamps (587 x 564)", bench::Frames, [&] {
        akari.Paintbox1Paint();
        akari.Paintbox1->shownOnScreen();
    });

    grids::AkariBoard board;
    board.setUp(platform::loadResourceLines(QStringLiteral("akari")), {});
    board.Lamp = board.SolutionLamp;
    bench::measure("Licht light recomputation (17 lamps)", {.batches = 10, .runsPerBatch = 10000},
                   [&] { board.RecomputeLight(); });
    return 0;
}
