// The tile solitaire's hot paths: one full paint of a fresh deal (144 tiles with their edges,
// one of them selected) handed to a paint box, and the pair counter over the full board.
#include "games/MahjongGame.h"
#include "games/U_Mahjong.h"
#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/PaintBox.h"
#include "platform/Random.h"

#include <QElapsedTimer>
#include <cstdio>
#include <functional>

namespace {

constexpr int Repetitions = 500;

void report(const char *name, const std::function<void()> &run) {
    run(); // warm the caches
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Repetitions; ++i)
        run();
    std::printf("%s: %.4f ms per run (%d runs)\n", name, timer.nsecsElapsed() / 1e6 / Repetitions,
                Repetitions);
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::Application app(argc, argv);
    platform::PaintBox box;
    platform::setRandomSeed(2016);
    MahjongGame game;
    game.deal();
    game.Sel1 = {1, 9, 2};
    const MahjongTiles tiles = MahjongTiles::load();
    const MahjongGeometry geometry(TfrmMahjong::PaintWidth);
    platform::Canvas canvas(TfrmMahjong::PaintWidth, TfrmMahjong::PaintHeight);
    report("tile solitaire paint (144 tiles)", [&] {
        game.paint(canvas, geometry, tiles);
        box.drawImage(0, 0, canvas.image());
    });
    int pairs = 0;
    report("tile solitaire pair counter", [&] { pairs += game.pairCount(); });
    return pairs > 0 ? 0 : 1;
}
