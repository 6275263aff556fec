// The tile solitaire's hot paths: one full paint of a fresh deal (144 tiles with their edges,
// one of them selected) handed to a paint box, and the pair counter over the full board.
#include "BenchReport.h"
#include "games/MahjongGame.h"
#include "games/U_Mahjong.h"
#include "platform/Canvas.h"
#include "platform/PaintBox.h"
#include "platform/Random.h"

int main(int argc, char **argv) {
    bench::Application app(argc, argv);
    platform::PaintBox box;
    platform::setRandomSeed(2016);
    MahjongGame game;
    game.deal();
    game.Sel1 = {1, 9, 2};
    const MahjongTiles tiles = MahjongTiles::load();
    const MahjongGeometry geometry(TfrmMahjong::PaintWidth);
    platform::Canvas canvas(TfrmMahjong::PaintWidth, TfrmMahjong::PaintHeight);
    bench::measure("tile solitaire paint (144 tiles)", [&] {
        game.paint(canvas, geometry, tiles);
        box.drawImage(0, 0, canvas);
        box.shownOnScreen();
    });
    int pairs = 0;
    bench::measure("tile solitaire pair counter", [&] { pairs += game.pairCount(); });
    return pairs > 0 ? 0 : 1;
}
