// The boards of the four-peg towers and the knight's tour: one full paint each, composed on its
// canvas and handed to a paint box, in the states that draw the most.
#include "BenchReport.h"
#include "platform/Canvas.h"
#include "platform/PaintBox.h"
#include "riddles/HanoiGame.h"
#include "riddles/SpringerBoard.h"

int main(int argc, char **argv) {
    bench::Application app(argc, argv);
    platform::PaintBox box;

    HanoiGame towers;
    towers.reset();
    towers.click(1); // a disc held up: the selection frame is drawn too
    const HanoiGeometry towerGeometry(815, 388, towers.DiscCount);
    platform::Canvas towerCanvas(815, 388);
    bench::measure("towers paint", bench::Frames, [&] {
        towers.paint(towerCanvas, towerGeometry);
        box.drawImage(0, 0, towerCanvas);
        box.shownOnScreen();
    });

    // The empty tour: 40 red discs, each with its count.
    SpringerBoard knight;
    knight.reset();
    const SpringerGeometry knightGeometry(727, 336, knight.Cols, knight.Rows);
    platform::Canvas knightCanvas(727, 336);
    bench::measure("knight's tour paint, every square a candidate", bench::Frames, [&] {
        knight.paint(knightCanvas, knightGeometry);
        box.drawImage(0, 0, knightCanvas);
        box.shownOnScreen();
    });
    return 0;
}
