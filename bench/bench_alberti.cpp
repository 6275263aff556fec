// The cipher disk's paint: rings, 52 spokes and 52 rotated letters composed on the disk's
// picture and handed to the paint box. A drag repaints at pointer rate, so this must stay well
// under a frame.
#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/PaintBox.h"
#include "riddles/AlbertiDisk.h"

#include <QElapsedTimer>
#include <cstdio>
#include <functional>

namespace {

constexpr int Repetitions = 500;

void report(const char *name, const std::function<void()> &frame) {
    frame(); // warm the glyph caches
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
    AlbertiDisk disk(369, 377);
    platform::Canvas bitmap(369, 377);
    bitmap.setFontName(QStringLiteral("Verdana"));
    bitmap.setFontBold(true);
    report("cipher disk paint, rings at rest", [&] {
        disk.paint(bitmap);
        box.drawImage(0, 0, bitmap.image());
    });
    report("cipher disk paint, outer ring dragged", [&] {
        disk.OuterAngle += 0.013f; // a new angle each frame, as under the pointer
        disk.paint(bitmap);
        box.drawImage(0, 0, bitmap.image());
    });
    return 0;
}
