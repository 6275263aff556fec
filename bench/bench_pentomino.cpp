// The bird-house frames: one full paint of the board and one paint while a piece is dragged,
// with the test whether the house is full that follows every such paint.
#include "BenchReport.h"
#include "common/UTools.h"
#include "games/PentominoGame.h"
#include "platform/Canvas.h"
#include "platform/PaintBox.h"
#include "platform/Resources.h"

namespace {

constexpr int Width = 930;
constexpr int Height = 542;

} // namespace

int main(int argc, char **argv) {
    bench::Application app(argc, argv);
    platform::PaintBox box;
    QStringList pieceLines;
    LoadCompressedResource(pieceLines, QStringLiteral("tpento"));
    PentominoGame game(Width, Height);
    game.load(pieceLines, platform::loadResourceLines(QStringLiteral("pentomino_house")));
    platform::Canvas canvas(Width, Height);
    bench::measure("pentomino paint", bench::Frames, [&] {
        game.paint(canvas);
        box.drawImage(0, 0, canvas);
        box.shownOnScreen();
    });

    // The long piece is held by its middle and swept across the board and the house.
    game.select(game.Pieces[10].Colour, 40, 400);
    game.Dragging = true;
    int step = 0;
    bool full = false;
    const auto dragFrame = [&] {
        step = (step + 7) % 800;
        game.dragTo(40 + step, 400 - step / 4);
        game.paint(canvas);
        box.drawImage(0, 0, canvas);
        box.shownOnScreen();
        full = full || game.houseFull(canvas);
    };
    bench::measure("pentomino paint during a drag with the full test", bench::FramesAtPointerRate,
                   dragFrame);
    return full ? 1 : 0;
}
