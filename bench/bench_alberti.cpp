// The cipher disk's paint: rings, 52 spokes and 52 rotated letters composed on the disk's
// picture and handed to the paint box. A drag repaints at pointer rate, so this must stay well
// under a frame.
#include "BenchReport.h"
#include "platform/Canvas.h"
#include "platform/PaintBox.h"
#include "riddles/AlbertiDisk.h"

int main(int argc, char **argv) {
    bench::Application app(argc, argv);
    platform::PaintBox box;
    AlbertiDisk disk(369, 377);
    platform::Canvas bitmap(369, 377);
    bitmap.setFontName(QStringLiteral("Verdana"));
    bitmap.setFontBold(true);
    bench::measure("cipher disk paint, rings at rest", bench::FramesAtPointerRate, [&] {
        disk.paint(bitmap);
        box.drawImage(0, 0, bitmap);
        box.shownOnScreen();
    });
    bench::measure("cipher disk paint, outer ring dragged", bench::FramesAtPointerRate, [&] {
        disk.OuterAngle += 0.013f; // a new angle each frame, as under the pointer
        disk.paint(bitmap);
        box.drawImage(0, 0, bitmap);
        box.shownOnScreen();
    });
    return 0;
}
