// One paint of the "Sudoku 2D" and "Gitter" boards at their window sizes: composing the board
// on the Canvas, and composing plus copying it to the paint box on screen.
#include "grids/U_Sudoku2D.h"
#include "grids/U_Zgitter.h"
#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/PaintBox.h"
#include "platform/Random.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <cstdio>
#include <functional>

namespace {

constexpr int Repetitions = 2000;

void report(const char *what, const std::function<void()> &operation) {
    operation(); // warm the font caches
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Repetitions; ++i)
        operation();
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6 / Repetitions;
    std::printf("%-46s %8.3f ms\n", what, ms);
}

} // namespace

int main(int argc, char **argv) {
    platform::Application app(argc, argv);
    platform::setRandomSeed(1);

    Tfrmsudoku2 sudoku;
    sudoku.show();
    report("Sudoku 2D: compose 676 x 546", [&] {
        platform::Canvas canvas(sudoku.u2pb1->width(), sudoku.u2pb1->height());
        sudoku.Board.paint(canvas, false);
    });
    report("Sudoku 2D: compose + copy", [&] {
        sudoku.u2pb1Paint();
        sudoku.u2pb1->repaint();
    });
    sudoku.u2CB2->setChecked(true);
    report("Sudoku 2D with candidates: compose + copy", [&] {
        sudoku.u2pb1Paint();
        sudoku.u2pb1->repaint();
    });

    TfrmZgitter gitter;
    gitter.show();
    report("Gitter: compose 898 x 476", [&] {
        platform::Canvas canvas(gitter.Paintbox1->width(), gitter.Paintbox1->height());
        gitter.Board.paint(canvas);
    });
    report("Gitter: compose + copy", [&] {
        gitter.Paintbox1Paint();
        gitter.Paintbox1->repaint();
    });
    return 0;
}
