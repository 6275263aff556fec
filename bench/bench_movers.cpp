// The moving-piece puzzles' frames: one warehouse paint, one gift-store paint and one frame of
// the tilt maze's roll animation, each composed on its canvas and handed to a paint box.
#include "BenchReport.h"
#include "movers/SokobanGame.h"
#include "movers/VexedGame.h"
#include "movers/VierGame.h"
#include "platform/Canvas.h"
#include "platform/PaintBox.h"
#include "platform/Resources.h"

namespace {

// A roll frame has to end within the interval of the tilt maze's roll timer.
constexpr bench::Plan RollFrames{.targetMs = 10, .per = "frame"};

} // namespace

int main(int argc, char **argv) {
    bench::Application app(argc, argv);
    platform::PaintBox box;

    SokobanGame warehouse;
    warehouse.load(platform::loadResourceLines(QStringLiteral("sokoban_level")));
    const SokobanTiles tiles = SokobanTiles::load();
    platform::Canvas warehouseCanvas(SokobanGame::PaintWidth, SokobanGame::PaintHeight);
    bench::measure("warehouse paint", bench::Frames, [&] {
        warehouse.paint(warehouseCanvas, tiles);
        box.drawImage(0, 0, warehouseCanvas);
        box.shownOnScreen();
    });

    VexedGame store;
    store.load(platform::loadResourceLines(QStringLiteral("vexed_level")));
    const QImage wall = platform::loadPicture(QStringLiteral("vexed_wall"));
    platform::Canvas storeCanvas(783, 627);
    bench::measure("gift-store paint", bench::Frames, [&] {
        store.paint(storeCanvas, wall);
        box.drawImage(0, 0, storeCanvas);
        box.shownOnScreen();
    });

    VierGame maze;
    maze.load(platform::loadResourceLines(QStringLiteral("vier_level")));
    platform::Canvas mazeCanvas(499, 505);
    bench::measure("tilt-maze animation frame", RollFrames, [&] {
        if (!maze.Rolling)
            maze.tilt(maze.BallY == 1 ? TiltDirection::Down : TiltDirection::Up);
        maze.paintRollFrame(mazeCanvas);
        box.drawImage(0, 0, mazeCanvas);
        box.shownOnScreen();
        maze.advanceRoll();
    });
    return 0;
}
