// One paint of the "Sudoku 2D" and "Gitter" boards at their window sizes: composing the board
// on the Canvas, and composing plus copying it to the paint box on screen.
#include "BenchReport.h"
#include "grids/U_Sudoku2D.h"
#include "grids/U_Zgitter.h"
#include "platform/Canvas.h"
#include "platform/PaintBox.h"
#include "platform/Random.h"

#include <QCheckBox>

namespace {

constexpr bench::Plan Runs{.batches = 10, .runsPerBatch = 200};

} // namespace

int main(int argc, char **argv) {
    bench::Application app(argc, argv);
    platform::setRandomSeed(1);

    Tfrmsudoku2 sudoku;
    sudoku.show();
    bench::measure("Sudoku 2D: compose 676 x 546", Runs, [&] {
        platform::Canvas canvas(sudoku.u2pb1->width(), sudoku.u2pb1->height());
        sudoku.Board.paint(canvas, false);
        canvas.image();
    });
    bench::measure("Sudoku 2D: compose + copy", Runs, [&] {
        sudoku.u2pb1Paint();
        sudoku.u2pb1->repaint();
    });
    sudoku.u2CB2->setChecked(true);
    bench::measure("Sudoku 2D with candidates: compose + copy", Runs, [&] {
        sudoku.u2pb1Paint();
        sudoku.u2pb1->repaint();
    });

    TfrmZgitter gitter;
    gitter.show();
    bench::measure("Gitter: compose 898 x 476", Runs, [&] {
        platform::Canvas canvas(gitter.Paintbox1->width(), gitter.Paintbox1->height());
        gitter.Board.paint(canvas);
        canvas.image();
    });
    bench::measure("Gitter: compose + copy", Runs, [&] {
        gitter.Paintbox1Paint();
        gitter.Paintbox1->repaint();
    });
    return 0;
}
