// One game tick of the digger plus its frame: the mine's scan, the paint onto the off-screen
// bitmap, and the copy to the paint box as the window's tick handler does it.
#include "BenchReport.h"
#include "movers/DiggerGame.h"
#include "movers/DiggerView.h"
#include "movers/U_Digger.h"
#include "platform/Canvas.h"

namespace {

// 2000 ticks; each has to end within the interval of the window's tick timer.
constexpr bench::Plan Ticks{
    .batches = 10, .runsPerBatch = 200, .targetMs = TfrmDigger::TickMs, .per = "tick"};
constexpr int TicksPerGame = 200; // the mine is still busy; restart before it settles

void logicTickAndPaint() {
    DiggerGame game;
    DiggerView view(789);
    view.loadTiles();
    platform::Canvas canvas(789, 631);
    const QStringList level = DiggerGame::builtInLevel();
    int tick = 0;
    bench::measure("digger tick + paint (logic)", Ticks, [&] {
        if (tick++ % TicksPerGame == 0)
            game.stufeein(level);
        game.tick();
        view.paint(canvas, game);
        canvas.image();
        game.openExitWhenComplete();
    });
}

void windowTick() {
    TfrmDigger form;
    form.stufeein();
    form.Timer1->stop();
    form.Timer2->stop();
    int tick = 0;
    bench::measure("digger Timer1Timer (with PB1)", Ticks, [&] {
        if (tick++ % TicksPerGame == 0)
            form.Game.stufeein(form.Level);
        form.Timer1Timer();
        form.PB1->shownOnScreen();
    });
}

} // namespace

int main(int argc, char **argv) {
    bench::Application app(argc, argv);
    logicTickAndPaint();
    windowTick();
    return 0;
}
