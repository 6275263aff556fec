// The calendar's title keeps its lettering per screen ratio. What it shows is what a plain label
// of the same text, font and colour shows on the same ground: at every ratio, after its text,
// font or colour changed, and after a move to a screen of another ratio.
#include "app/TitleLabel.h"
#include "tests/support/ScreensOfRatios.h"
#include "tests/support/TestSupport.h"

#include <QLabel>
#include <QTest>
#include <algorithm>
#include <cstdlib>

namespace {

const QList<qreal> ScreenRatios{1.0, 2.0, 1.5};

// A title and a plain label alike, one above the other on a sky-blue ground.
class TwoLabels : public QWidget {
public:
    TwoLabels() : title(new TitleLabel(this)), plain(new QLabel(this)) {
        setFixedSize(900, 200);
        QPalette ground = palette();
        ground.setColor(QPalette::Window, QColor(40, 90, 160));
        setPalette(ground);
        setAutoFillBackground(true);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(48);
        font.setBold(true);
        for (QLabel *label : {static_cast<QLabel *>(title), plain}) {
            label->setFont(font);
            setColour(label, QColor(0, 255, 0));
            label->setText(QStringLiteral("Tarvo-Zerarevuvaviziz 2016"));
            label->adjustSize();
        }
        title->move(10, 10);
        plain->move(10, 100);
    }

    static void setColour(QLabel *label, QColor colour) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
    }

    // Each label's part of the window as it shows, in device pixels.
    QImage shown(const QLabel *label) {
        const QImage window = grab().toImage();
        const qreal ratio = window.devicePixelRatio();
        return window.copy(QRect((QPointF(label->pos()) * ratio).toPoint(), label->size() * ratio));
    }

    TitleLabel *title;
    QLabel *plain;
};

int colourCount(const QImage &image, QColor colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

// The largest difference of one colour channel between two images of one size.
int largestDifference(const QImage &a, const QImage &b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)),
                                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

} // namespace

class TitleLabelTest : public QObject {
    Q_OBJECT
private slots:
    void showsWhatAPlainLabelShows_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QString>("change");
        for (const qreal ratio : ScreenRatios)
            for (const char *change : {"none", "text", "font", "colour"})
                QTest::addRow("%s at %g", change, ratio) << ratio << QString::fromLatin1(change);
    }
    void showsWhatAPlainLabelShows() {
        QFETCH(qreal, ratio);
        QFETCH(QString, change);
        TwoLabels labels;
        QVERIFY(showOnScreenWithRatio(labels, ratio));
        const QImage first = labels.shown(labels.title);
        QVERIFY(colourCount(first, QColor(0, 255, 0)) > 1000);
        for (QLabel *label : {static_cast<QLabel *>(labels.title), labels.plain}) {
            if (change == QLatin1String("text"))
                label->setText(QStringLiteral("Tarvo 2017"));
            else if (change == QLatin1String("font"))
                label->setFont(QFont(QStringLiteral("Verdana"), 30));
            else if (change == QLatin1String("colour"))
                TwoLabels::setColour(label, QColor(255, 0, 0));
        }
        const QImage title = labels.shown(labels.title);
        const QImage plain = labels.shown(labels.plain);
        // Lettering kept on a transparent ground and then laid on the sky rounds a little
        // differently where a glyph's edges blend, in other fonts than the title's own.
        if (change == QLatin1String("font"))
            QVERIFY(largestDifference(title, plain) <= 2);
        else
            QCOMPARE(title, plain);
        QCOMPARE(title == first, change == QLatin1String("none"));
    }

    // Lettering prepared for one ratio is not shown on a screen of another.
    void followsItsWindowToOtherRatios() {
        TwoLabels labels;
        labels.title->prepare(2.0);
        for (const qreal ratio : {1.0, 2.0, 1.5, 1.0}) {
            QVERIFY(showOnScreenWithRatio(labels, ratio));
            const QImage title = labels.shown(labels.title);
            QCOMPARE(title.devicePixelRatio(), ratio);
            QCOMPARE(title, labels.shown(labels.plain));
        }
    }
};

ADVENT_TEST_MAIN_ON_SCREENS(TitleLabelTest, ScreenRatios)

#include "tst_title_label.moc"
