// The calendar's picture keeps everything drawn on it legible: the blue marks beside the doors,
// the black day numbers above them and the lime title. Each is checked against every pixel of
// the picture behind it, by the contrast ratio of relative luminance.
#include "app/UAdventMain.h"
#include "platform/Resources.h"
#include "tests/support/TestSupport.h"

#include <QList>
#include <cmath>

namespace {

double linearChannel(int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(QRgb colour) {
    return 0.2126 * linearChannel(qRed(colour)) + 0.7152 * linearChannel(qGreen(colour)) +
           0.0722 * linearChannel(qBlue(colour));
}

double contrast(QRgb first, QRgb second) {
    const double a = luminance(first) + 0.05;
    const double b = luminance(second) + 0.05;
    return a > b ? a / b : b / a;
}

// The box of all pixels in which two pictures of the same size differ.
QRect changedBox(const QImage &before, const QImage &after) {
    QRect box;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

// The boxes the calendar's own drawing covers, one per door.
QList<QRect> markBoxes() {
    QList<QRect> boxes;
    for (int i = 0; i < 24; ++i) {
        TfrmAdventMain main;
        const QImage before = main.Picture.image().copy();
        main.FlockeMalen(i);
        boxes << changedBox(before, main.Picture.image());
    }
    return boxes;
}

QList<QRect> dayNumberBoxes() {
    TfrmAdventMain main;
    const QImage background = platform::loadPicture(QStringLiteral("advent_background"));
    QList<QRect> boxes;
    for (int i = 0; i < 24; ++i) {
        const QPoint button = TfrmAdventMain::doorButtonPosition(i);
        const QRect band(button.x() - 11, button.y() - 60, 120, 60);
        boxes << changedBox(background.copy(band), main.Picture.image().copy(band))
                     .translated(band.topLeft());
    }
    return boxes;
}

QList<QRect> titleBoxes() {
    TfrmAdventMain main;
    const QFontMetrics metrics(main.lbTitle->font());
    return {metrics.tightBoundingRect(main.lbTitle->text())
                .translated(main.lbTitle->pos() + QPoint(0, metrics.ascent()))};
}

} // namespace

class CalendarBackgroundTest : public QObject {
    Q_OBJECT
private slots:
    void drawingsStandOutFromTheSky_data() {
        QTest::addColumn<QList<QRect>>("boxes");
        QTest::addColumn<QColor>("ink");
        QTest::addColumn<double>("minimum");
        QTest::newRow("snowflake marks") << markBoxes() << QColor(0, 0, 255) << 3.0;
        QTest::newRow("day numbers") << dayNumberBoxes() << QColor(Qt::black) << 4.5;
        QTest::newRow("title") << titleBoxes() << QColor(0, 255, 0) << 3.0;
    }
    void drawingsStandOutFromTheSky() {
        QFETCH(QList<QRect>, boxes);
        QFETCH(QColor, ink);
        QFETCH(double, minimum);
        const QImage background = platform::loadPicture(QStringLiteral("advent_background"));
        for (const QRect &box : boxes) {
            QVERIFY(!box.isEmpty());
            double lowest = 21;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    lowest = std::min(lowest, contrast(background.pixel(x, y), ink.rgb()));
            QVERIFY2(lowest >= minimum, qPrintable(QStringLiteral("box at %1,%2: %3 : 1")
                                                       .arg(box.x())
                                                       .arg(box.y())
                                                       .arg(lowest, 0, 'f', 2)));
        }
    }
};

ADVENT_TEST_MAIN(CalendarBackgroundTest)
#include "tst_calendar_background.moc"
