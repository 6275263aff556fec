// The moving-piece puzzles' frames: one warehouse paint, one gift-store paint and one frame of
// the tilt maze's roll animation, each composed on its canvas and handed to a paint box.
#include "movers/SokobanGame.h"
#include "movers/VexedGame.h"
#include "movers/VierGame.h"
#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/PaintBox.h"
#include "platform/Resources.h"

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

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::Application app(argc, argv);
    platform::PaintBox box;

    SokobanGame warehouse;
    warehouse.load(platform::loadResourceLines(QStringLiteral("sokoban_level")));
    const SokobanTiles tiles = SokobanTiles::load();
    platform::Canvas warehouseCanvas(SokobanGame::PaintWidth, SokobanGame::PaintHeight);
    report("warehouse paint", [&] {
        warehouse.paint(warehouseCanvas, tiles);
        box.drawImage(0, 0, warehouseCanvas.image());
    });

    VexedGame store;
    store.load(platform::loadResourceLines(QStringLiteral("vexed_level")));
    const QImage wall = platform::loadPicture(QStringLiteral("vexed_wall"));
    platform::Canvas storeCanvas(783, 627);
    report("gift-store paint", [&] {
        store.paint(storeCanvas, wall);
        box.drawImage(0, 0, storeCanvas.image());
    });

    VierGame maze;
    maze.load(platform::loadResourceLines(QStringLiteral("vier_level")));
    platform::Canvas mazeCanvas(499, 505);
    report("tilt-maze animation frame", [&] {
        if (!maze.Rolling)
            maze.tilt(maze.BallY == 1 ? TiltDirection::Down : TiltDirection::Up);
        maze.paintRollFrame(mazeCanvas);
        box.drawImage(0, 0, mazeCanvas.image());
        maze.advanceRoll();
    });
    return 0;
}
