// One full compose-and-copy of the calendar picture: the background, the 24 day numbers and a
// mark drawn on the canvas, then copied to a screen pixmap; on a plain screen and on a doubled
// one, where the picture is drawn from the background's 2x variant at device resolution.
#include "BenchReport.h"
#include "platform/Canvas.h"
#include "platform/Resources.h"

#include <QPixmap>

namespace {

void compose(const QImage &background, double ratio) {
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
    const QPixmap shown = QPixmap::fromImage(picture.picture(ratio));
    Q_UNUSED(shown);
}

} // namespace

int main(int argc, char **argv) {
    bench::Application app(argc, argv);
    QImage background;
    bench::measureOnce("background JPEG decode (first, cold)", [&] {
        background = platform::loadPicture(QStringLiteral("advent_background"));
    });
    const bench::Plan pictures{.batches = 10, .runsPerBatch = 20, .per = "picture"};
    for (const double ratio : {1.0, 2.0}) {
        const QByteArray name =
            QStringLiteral("calendar compose and copy at ratio %1").arg(ratio).toUtf8();
        bench::measure(name.constData(), pictures, [&] { compose(background, ratio); });
    }
    return 0;
}
