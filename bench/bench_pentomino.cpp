// The bird-house frames: one full paint of the board and one paint while a piece is dragged,
// with the test whether the house is full that follows every such paint.
#include "common/UTools.h"
#include "games/PentominoGame.h"
#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/PaintBox.h"
#include "platform/Resources.h"

#include <QElapsedTimer>
#include <cstdio>
#include <ctime>
#include <functional>

namespace {

constexpr int Repetitions = 500;
constexpr int Width = 930;
constexpr int Height = 542;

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
    QStringList pieceLines;
    LoadCompressedResource(pieceLines, QStringLiteral("tpento"));
    PentominoGame game(Width, Height);
    game.load(pieceLines, platform::loadResourceLines(QStringLiteral("pentomino_house")));
    platform::Canvas canvas(Width, Height);
    report("pentomino paint", [&] {
        game.paint(canvas);
        box.drawImage(0, 0, canvas.image());
    });

    // The long piece is held by its middle and swept across the board and the house.
    game.select(game.Pieces[10].Colour, 40, 400);
    game.Dragging = true;
    int step = 0;
    bool full = false;
    report("pentomino paint during a drag with the full test", [&] {
        step = (step + 7) % 800;
        game.dragTo(40 + step, 400 - step / 4);
        game.paint(canvas);
        box.drawImage(0, 0, canvas.image());
        full = full || game.houseFull(canvas);
    });
    return full ? 1 : 0;
}
