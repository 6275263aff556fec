// One full compose-and-copy of the calendar picture: the background, the 24 day numbers and a
// mark drawn on the canvas, then copied to a screen pixmap.
#include "BenchReport.h"
#include "platform/Canvas.h"
#include "platform/Resources.h"

#include <QPixmap>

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
    bench::Application app(argc, argv);
    QImage background;
    bench::measureOnce("background JPEG decode (first, cold)", [&] {
        background = platform::loadPicture(QStringLiteral("advent_background"));
    });
    bench::measure("calendar compose and copy",
                   {.batches = 10, .runsPerBatch = 20, .per = "picture"},
                   [&] { compose(background); });
    return 0;
}
