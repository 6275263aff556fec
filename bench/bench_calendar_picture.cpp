// One full compose-and-copy of the calendar picture: the background, the 24 day numbers and a
// mark drawn on the canvas, then copied to a screen pixmap.
#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/Resources.h"

#include <QElapsedTimer>
#include <QPixmap>
#include <cstdio>

namespace {

void compose(const QImage &background) {
    platform::Canvas picture(background.copy());
    picture.setFontName(QStringLiteral("Arial"));
    picture.setFontBold(true);
    picture.setFontSize(36);
    picture.setBrushStyle(platform::BrushStyle::Clear);
    for (int i = 0; i < 24; ++i) {
        const QString day = QString::number(i + 1);
        picture.textOut(521 + 120 * (i % 5) - picture.textWidth(day) / 2,
                        250 + 90 * (i / 5) - picture.textHeight(day), day);
    }
    picture.setFontName(QStringLiteral("Wingdings"));
    picture.setFontSize(18);
    picture.setFontColor(QColor(0, 0, 255));
    picture.textOut(570, 250, QStringLiteral("❄"));
    const QPixmap shown = QPixmap::fromImage(picture.image());
    Q_UNUSED(shown);
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::Application app(argc, argv);
    QElapsedTimer decodeTimer;
    decodeTimer.start();
    const QImage background = platform::loadPicture(QStringLiteral("advent_background"));
    const double decodeMs = decodeTimer.nsecsElapsed() / 1e6;

    constexpr int repetitions = 200;
    compose(background); // warm the glyph caches
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < repetitions; ++i)
        compose(background);
    std::printf("background JPEG decode (first, cold): %.2f ms\n", decodeMs);
    std::printf("calendar compose and copy: %.3f ms per picture (%d runs)\n",
                timer.nsecsElapsed() / 1e6 / repetitions, repetitions);
    return 0;
}
