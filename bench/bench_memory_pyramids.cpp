// The card games' boards: one full paint of the 40 Memory cards, and one of the three pyramids
// with their 28 cards, the waste card, the 23-card stock and the score line, each composed on
// its canvas and handed to a paint box.
#include "BenchReport.h"
#include "games/DreipyrGame.h"
#include "games/MemoryGame.h"
#include "games/U_Dreipyr.h"
#include "games/U_Memory.h"
#include "platform/Canvas.h"
#include "platform/PaintBox.h"
#include "platform/Random.h"
#include "platform/Resources.h"

int main(int argc, char **argv) {
    bench::Application app(argc, argv);
    platform::PaintBox box;
    platform::setRandomSeed(2016);

    MemoryGame memory;
    memory.newGame();
    // Half the cards face up, so both the pictures and the backs are drawn.
    for (int col = 1; col <= MemoryGame::Columns / 2; ++col)
        for (int row = 1; row <= MemoryGame::Rows; ++row)
            memory.Cards[col][row].FaceUp = true;
    const MemoryPictures pictures =
        MemoryPictures::cut(platform::loadPicture(QStringLiteral("memory_pictures")),
                            platform::loadPicture(QStringLiteral("memory_back")));
    const MemoryGeometry geometry(TfrmMemory::PaintWidth);
    platform::Canvas memoryCanvas(TfrmMemory::PaintWidth, TfrmMemory::PaintHeight);
    bench::measure("memory paint, 40 cards", bench::Frames, [&] {
        memory.paint(memoryCanvas, geometry, pictures);
        box.drawImage(0, 0, memoryCanvas);
        box.shownOnScreen();
    });

    DreipyrGame pyramids(TfrmDreipyramiden::PaintWidth, TfrmDreipyramiden::PaintHeight);
    pyramids.newGame();
    const CardPictures cards =
        CardPictures::cut(platform::loadPicture(QStringLiteral("dreipyr_cards")));
    platform::Canvas pyramidCanvas(TfrmDreipyramiden::PaintWidth, TfrmDreipyramiden::PaintHeight);
    bench::measure("pyramids paint, 28 + 23 cards and the score line", bench::Frames, [&] {
        pyramids.paint(pyramidCanvas, cards);
        box.drawImage(0, 0, pyramidCanvas);
        box.shownOnScreen();
    });
    return 0;
}
