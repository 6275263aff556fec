// On a high-density screen every picture and board is enlarged without smoothing: each area
// shows only the colours it shows at 1x, so dot patterns stay black and white and tiles crisp.
// The program brings its own offscreen screens of ratio 1, 2 and 1.5 and moves each window
// between them, so one run covers every ratio.
#include "app/UAdventMain.h"
#include "platform/PaintBox.h"
#include "tests/support/TestSupport.h"

#include <QLabel>
#include <QScreen>
#include <QSet>
#include <QTemporaryFile>
#include <cmath>
#include <memory>

namespace {

// Three offscreen screens: plain, doubled and one and a half times.
const QList<qreal> ScreenRatios{1.0, 2.0, 1.5};

QByteArray screenConfiguration() {
    QByteArray screens;
    for (int i = 0; i < ScreenRatios.size(); ++i)
        screens += QStringLiteral(R"(%1{"name": "screen%2", "x": %3, "y": 0, "width": 3000, )"
                                  R"("height": 2000, "logicalDpi": 96, "dpr": %4})")
                       .arg(i ? QStringLiteral(", ") : QString())
                       .arg(i)
                       .arg(i * 3000)
                       .arg(ScreenRatios[i])
                       .toUtf8();
    return R"({"screens": [)" + screens + "]}";
}

QScreen *screenWithRatio(qreal ratio) {
    for (QScreen *screen : QGuiApplication::screens())
        if (qFuzzyCompare(screen->devicePixelRatio(), ratio))
            return screen;
    return nullptr;
}

// The widgets of a window that show pictures: boards and picture labels that are shown.
QList<QWidget *> pictureWidgets(const QWidget &window) {
    QList<QWidget *> pictures;
    for (QWidget *child : window.findChildren<QWidget *>()) {
        const auto *label = qobject_cast<const QLabel *>(child);
        const bool picture =
            qobject_cast<const platform::PaintBox *>(child) || (label && !label->pixmap().isNull());
        if (picture && child->isVisibleTo(&window))
            pictures << child;
    }
    return pictures;
}

// The device pixels that lie wholly inside a logical area.
QRect innerPixels(const QRect &area, qreal ratio) {
    return QRect(QPoint(int(std::ceil(area.left() * ratio)), int(std::ceil(area.top() * ratio))),
                 QPoint(int(std::floor((area.right() + 1) * ratio)) - 1,
                        int(std::floor((area.bottom() + 1) * ratio)) - 1));
}

QSet<QRgb> coloursIn(const QImage &image, const QRect &area) {
    QSet<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

// Each picture widget as it shows on the screen of the given ratio, without the widgets that
// lie over it.
QList<QImage> grabOn(QWidget &window, const QList<QWidget *> &pictures, qreal ratio) {
    QScreen *screen = screenWithRatio(ratio);
    window.hide();
    window.setScreen(screen);
    window.move(screen->geometry().topLeft());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return {};
    QList<QImage> images;
    for (QWidget *picture : pictures)
        images << picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return images;
}

// Day 0 is the calendar itself, days 1 to 24 its puzzle windows.
std::unique_ptr<QWidget> createWindow(int day) {
    if (day == 0)
        return std::make_unique<TfrmAdventMain>();
    return std::unique_ptr<QWidget>(RaetselDefs()[day - 1].FormClass());
}

QString windowName(int day) {
    return day == 0 ? QStringLiteral("calendar") : RaetselDefs()[day - 1].Name;
}

} // namespace

class ScaledWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void picturesKeepTheirColours_data() {
        QTest::addColumn<int>("day");
        QTest::addColumn<qreal>("ratio");
        for (int day = 0; day <= 24; ++day)
            for (const qreal ratio : {2.0, 1.5})
                QTest::addRow("%s at %.1f", qPrintable(windowName(day)), ratio) << day << ratio;
    }
    void picturesKeepTheirColours() {
        QFETCH(int, day);
        QFETCH(qreal, ratio);
        const std::unique_ptr<QWidget> window = createWindow(day);
        QVERIFY(screenWithRatio(ratio));
        const QList<QWidget *> pictures = pictureWidgets(*window);
        if (pictures.isEmpty())
            QSKIP("This window shows no picture.");
        const QList<QImage> plain = grabOn(*window, pictures, 1.0);
        const QList<QImage> scaled = grabOn(*window, pictures, ratio);
        QCOMPARE(scaled.size(), pictures.size());
        for (int i = 0; i < pictures.size(); ++i) {
            const QSet<QRgb> own = coloursIn(plain[i], plain[i].rect());
            const QRect inner = innerPixels(plain[i].rect(), ratio);
            QCOMPARE(scaled[i].rect() & inner, inner);
            const QSet<QRgb> shown = coloursIn(scaled[i], inner);
            const QPoint at = pictures[i]->mapTo(window.get(), QPoint(0, 0));
            QVERIFY2(own.contains(shown), qPrintable(QStringLiteral("%1 new colours at %2,%3")
                                                         .arg((shown - own).size())
                                                         .arg(at.x())
                                                         .arg(at.y())));
        }
    }
};

int main(int argc, char **argv) {
    const OwnConfigurationFolder settingsFolder;
    QTemporaryFile configuration;
    if (!configuration.open())
        return 1;
    configuration.write(screenConfiguration());
    configuration.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + configuration.fileName().toUtf8());
    platform::Application app(argc, argv);
    ScaledWindowsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scaled_windows.moc"
