// One game tick of the digger plus its frame: the mine's scan, the paint onto the off-screen
// bitmap, and the copy to the paint box as the window's tick handler does it.
#include "movers/DiggerGame.h"
#include "movers/DiggerView.h"
#include "movers/U_Digger.h"
#include "platform/Application.h"
#include "platform/Canvas.h"

#include <QElapsedTimer>
#include <cstdio>
#include <ctime>

namespace {

// Wall time and this process's CPU time per repetition: the machine is shared, and CPU time
// shows the cost apart from the waiting.
struct Figure {
    double wallMs;
    double cpuMs;
};

class Stopwatch {
public:
    Stopwatch() : cpuStart_(std::clock()) { wall_.start(); }
    Figure perRepetition(int repetitions) const {
        const double cpuMs = 1000.0 * double(std::clock() - cpuStart_) / CLOCKS_PER_SEC;
        return {wall_.nsecsElapsed() / 1e6 / repetitions, cpuMs / repetitions};
    }

private:
    QElapsedTimer wall_;
    std::clock_t cpuStart_;
};

constexpr int Repetitions = 2000;
constexpr int TicksPerGame = 200; // the mine is still busy; restart before it settles

Figure logicTickAndPaint() {
    DiggerGame game;
    DiggerView view(789);
    view.loadTiles();
    platform::Canvas canvas(789, 631);
    const QStringList level = DiggerGame::builtInLevel();
    const Stopwatch stopwatch;
    for (int i = 0; i < Repetitions; ++i) {
        if (i % TicksPerGame == 0)
            game.stufeein(level);
        game.tick();
        view.paint(canvas, game);
        game.openExitWhenComplete();
    }
    return stopwatch.perRepetition(Repetitions);
}

Figure windowTick() {
    TfrmDigger form;
    form.stufeein();
    form.Timer1->stop();
    form.Timer2->stop();
    const Stopwatch stopwatch;
    for (int i = 0; i < Repetitions; ++i) {
        if (i % TicksPerGame == 0)
            form.Game.stufeein(form.Level);
        form.Timer1Timer();
    }
    return stopwatch.perRepetition(Repetitions);
}

} // namespace

int main(int argc, char **argv) {
    platform::Application app(argc, argv);
    const Figure logic = logicTickAndPaint();
    std::printf("digger tick + paint (logic):   %.3f ms wall, %.3f ms CPU\n", logic.wallMs,
                logic.cpuMs);
    const Figure window = windowTick();
    std::printf("digger Timer1Timer (with PB1): %.3f ms wall, %.3f ms CPU\n", window.wallMs,
                window.cpuMs);
    return 0;
}
