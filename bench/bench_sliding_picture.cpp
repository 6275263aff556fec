// The sliding picture's frames: one full paint of the shuffled board and one paint while a
// piece is dragged, each composed on its canvas and handed to a paint box.
#include "games/SchiebebildGame.h"
#include "games/SchiebebildPicture.h"
#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/PaintBox.h"
#include "platform/Random.h"
#include "platform/Resources.h"

#include <QElapsedTimer>
#include <cstdio>
#include <ctime>
#include <functional>

namespace {

constexpr int Repetitions = 500;

void report(const char *name, const std::function<void()> &frame) {
    frame(); // warm the caches
    QElapsedTimer timer;
    timer.start();
    const std::clock_t cpuStart = std::clock();
    for (int i = 0; i < Repetitions; ++i)
        frame();
    // The processor time as well: on a busy machine the wall time also counts waiting.
    const double cpu = double(std::clock() - cpuStart) / CLOCKS_PER_SEC * 1e3 / Repetitions;
    std::printf("%s: %.3f ms per frame, %.3f ms processor time (%d runs)\n", name,
                timer.nsecsElapsed() / 1e6 / Repetitions, cpu, Repetitions);
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::Application app(argc, argv);
    platform::PaintBox box;
    const SchiebebildPicture picture(platform::loadPicture(QStringLiteral("weih")));
    platform::Canvas canvas(SchiebebildGame::Width, SchiebebildGame::Height);
    SchiebebildGame game;
    platform::setRandomSeed(2016);
    game.shuffle();
    report("sliding-picture paint", [&] {
        game.paint(canvas, picture);
        box.drawImage(0, 0, canvas.image());
    });

    game.press(200, 200);
    int step = 0;
    report("sliding-picture paint during a drag", [&] {
        step = (step + 1) % 300;
        game.move(200 + step, 200 + step / 2);
        game.paint(canvas, picture);
        box.drawImage(0, 0, canvas.image());
    });
    return 0;
}
