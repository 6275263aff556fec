// The sliding picture's frames: one full paint of the shuffled board and one paint while a
// piece is dragged, each composed on its canvas and handed to a paint box.
#include "BenchReport.h"
#include "games/SchiebebildGame.h"
#include "games/SchiebebildPicture.h"
#include "platform/Canvas.h"
#include "platform/PaintBox.h"
#include "platform/Random.h"
#include "platform/Resources.h"

int main(int argc, char **argv) {
    bench::Application app(argc, argv);
    platform::PaintBox box;
    const SchiebebildPicture picture(platform::loadPicture(QStringLiteral("weih")));
    platform::Canvas canvas(SchiebebildGame::Width, SchiebebildGame::Height);
    SchiebebildGame game;
    platform::setRandomSeed(2016);
    game.shuffle();
    bench::measure("sliding-picture paint", bench::Frames, [&] {
        game.paint(canvas, picture);
        box.drawImage(0, 0, canvas);
        box.shownOnScreen();
    });

    game.press(200, 200);
    int step = 0;
    bench::measure("sliding-picture paint during a drag", bench::FramesAtPointerRate, [&] {
        step = (step + 1) % 300;
        game.move(200 + step, 200 + step / 2);
        game.paint(canvas, picture);
        box.drawImage(0, 0, canvas);
        box.shownOnScreen();
    });
    return 0;
}
