// Paint cost of the Fillomino and "Licht" boards at their window sizes (compose on the Canvas and
// copy to the paint box), and of one light recomputation.
#include "grids/AkariBoard.h"
#include "grids/U_Akari.h"
#include "grids/U_fillomino.h"
#include "platform/Application.h"
#include "platform/PaintBox.h"
#include "platform/Resources.h"

#include <QElapsedTimer>
#include <cstdio>
#include <ctime>
#include <functional>

namespace {

// Runs an operation many times and prints the mean time of one run: wall time, and the CPU time
// of this process, which stays meaningful while other programs load the machine.
void measure(const char *name, int repetitions, const std::function<void()> &operation) {
    operation(); // warm the caches and the font machinery
    QElapsedTimer timer;
    const std::clock_t cpuStart = std::clock();
    timer.start();
    for (int i = 0; i < repetitions; ++i)
        operation();
    const double wall = static_cast<double>(timer.nsecsElapsed()) / 1000.0 / repetitions;
    const double cpu =
        static_cast<double>(std::clock() - cpuStart) * 1e6 / CLOCKS_PER_SEC / repetitions;
    std::printf("%-40s %9.1f us wall %9.1f us cpu\n", name, wall, cpu);
}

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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::Application app(argc, argv);

    Tfrmfillo fillomino;
    fillomino.show();
    fillHalf(fillomino);
    measure("Fillomino paint (509 x 500)", 500, [&] { fillomino.u5pb1Paint(); });

    TfrmAkari akari;
    akari.show();
    placeLampsButOne(akari.Board);
    measure("Licht paint with 16 lamps (587 x 564)", 500, [&] { akari.Paintbox1Paint(); });

    grids::AkariBoard board;
    board.setUp(platform::loadResourceLines(QStringLiteral("akari")), {});
    board.Lamp = board.SolutionLamp;
    measure("Licht light recomputation (17 lamps)", 100000, [&] { board.RecomputeLight(); });
    return 0;
}
