// The number games' boards: one full paint of the sliding numbers and one of each picture of
// the symbol sums, each composed on its canvas and handed to a paint box.
#include "games/Game2048.h"
#include "games/U_2048.h"
#include "games/U_Zahlenraten.h"
#include "games/ZahlenGame.h"
#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/PaintBox.h"
#include "platform/Random.h"

#include <QElapsedTimer>
#include <cstdio>
#include <functional>

namespace {

constexpr int Repetitions = 500;

void report(const char *name, const std::function<void()> &frame) {
    frame(); // warm the glyph and image caches
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Repetitions; ++i)
        frame();
    std::printf("%s: %.3f ms per frame (%d runs)\n", name, timer.nsecsElapsed() / 1e6 / Repetitions,
                Repetitions);
}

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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::Application app(argc, argv);
    platform::PaintBox box;
    platform::setRandomSeed(1);

    Game2048 numbers;
    fillWithNumbers(numbers);
    platform::Canvas numbersCanvas(Tfrm2048::PaintWidth, Tfrm2048::PaintHeight);
    report("1024 board paint", [&] {
        numbers.paint(numbersCanvas);
        box.drawImage(0, 0, numbersCanvas.image());
    });

    ZahlenGame sums;
    sums.newAttempt();
    const ZahlenBitmaps bitmaps = ZahlenBitmaps::load();
    platform::Canvas tasksCanvas(TfrmZahlenraten::TasksWidth, TfrmZahlenraten::BoxHeight);
    report("symbol sums task paint", [&] {
        sums.paintTasks(tasksCanvas, bitmaps);
        box.drawImage(0, 0, tasksCanvas.image());
    });
    platform::Canvas candidatesCanvas(TfrmZahlenraten::CandidatesWidth, TfrmZahlenraten::BoxHeight);
    report("symbol sums candidate paint", [&] {
        sums.paintCandidates(candidatesCanvas, bitmaps);
        box.drawImage(0, 0, candidatesCanvas.image());
    });
    return 0;
}
