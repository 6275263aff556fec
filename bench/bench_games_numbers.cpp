// The number games' boards: one full paint of the sliding numbers and one of each picture of
// the symbol sums, each composed on its canvas and handed to a paint box.
#include "BenchReport.h"
#include "games/Game2048.h"
#include "games/U_2048.h"
#include "games/U_Zahlenraten.h"
#include "games/ZahlenGame.h"
#include "platform/Canvas.h"
#include "platform/PaintBox.h"
#include "platform/Random.h"

namespace {

// Every field holds a number, from 2 up to 1024 and beyond, so every cell draws its text.
void fillWithNumbers(Game2048 &game) {
    game.newAttempt();
    int value = 2;
    for (int column = 1; column <= game.GridSize; ++column)
        for (int row = 1; row <= game.GridSize; ++row) {
            game.Grid[column][row] = value;
            value = value >= 2048 ? 2 : 2 * value;
        }
}

} // namespace

int main(int argc, char **argv) {
    bench::Application app(argc, argv);
    platform::PaintBox box;
    platform::setRandomSeed(1);

    Game2048 numbers;
    fillWithNumbers(numbers);
    platform::Canvas numbersCanvas(Tfrm2048::PaintWidth, Tfrm2048::PaintHeight);
    bench::measure("1024 board paint", bench::Frames, [&] {
        numbers.paint(numbersCanvas);
        box.drawImage(0, 0, numbersCanvas);
        box.shownOnScreen();
    });

    ZahlenGame sums;
    sums.newAttempt();
    const ZahlenBitmaps bitmaps = ZahlenBitmaps::load();
    platform::Canvas tasksCanvas(TfrmZahlenraten::TasksWidth, TfrmZahlenraten::BoxHeight);
    bench::measure("symbol sums task paint", bench::Frames, [&] {
        sums.paintTasks(tasksCanvas, bitmaps);
        box.drawImage(0, 0, tasksCanvas);
        box.shownOnScreen();
    });
    platform::Canvas candidatesCanvas(TfrmZahlenraten::CandidatesWidth, TfrmZahlenraten::BoxHeight);
    bench::measure("symbol sums candidate paint", bench::Frames, [&] {
        sums.paintCandidates(candidatesCanvas, bitmaps);
        box.drawImage(0, 0, candidatesCanvas);
        box.shownOnScreen();
    });
    return 0;
}
