// On a high-density screen every board and the calendar's picture are drawn at the screen's
// ratio, never a block enlargement of the 1x drawing, while what pixel reads see stays the 1x
// drawing. Picture labels are enlarged without smoothing: each area shows only the colours it
// shows at 1x, so dot patterns stay black and white. The program brings its own offscreen
// screens of ratio 1, 2 and 1.5 and moves each window between them, so one run covers every
// ratio, and the move itself is what makes a window draw at the new ratio.
#include "app/UAdventMain.h"
#include "platform/PaintBox.h"
#include "tests/support/Enlargement.h"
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

// The picture labels of a window that are shown.
QList<QWidget *> pictureLabels(const QWidget &window) {
    QList<QWidget *> pictures;
    for (QLabel *label : window.findChildren<QLabel *>())
        if (!label->pixmap().isNull() && label->isVisibleTo(&window))
            pictures << label;
    return pictures;
}

// The boards of a window that are shown.
QList<platform::PaintBox *> boards(const QWidget &window) {
    QList<platform::PaintBox *> shown;
    for (platform::PaintBox *box : window.findChildren<platform::PaintBox *>())
        if (box->isVisibleTo(&window))
            shown << box;
    return shown;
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

bool showOn(QWidget &window, qreal ratio) {
    QScreen *screen = screenWithRatio(ratio);
    window.hide();
    window.setScreen(screen);
    window.move(screen->geometry().topLeft());
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

// Each picture widget as it shows on the screen of the given ratio, without the widgets that
// lie over it.
QList<QImage> grabOn(QWidget &window, const QList<QWidget *> &pictures, qreal ratio) {
    if (!showOn(window, ratio))
        return {};
    QList<QImage> images;
    for (QWidget *picture : pictures)
        images << picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return images;
}

// What a board shows on the screen of the given ratio, and what its pixel reads see.
struct Board {
    QImage screen;
    QImage model;
    QImage held; // the picture the board holds for the screen
};

QList<Board> boardsOn(QWidget &window, qreal ratio) {
    if (!showOn(window, ratio))
        return {};
    QList<Board> shown;
    for (platform::PaintBox *box : boards(window)) {
        QImage screen = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        shown << Board{screen, box->shown(), box->shownOnScreen()};
    }
    return shown;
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

// A block enlargement changes no pixel; a board drawn at the ratio changes at least this share
// of the device pixels where its 1x drawing has detail (text and curves reach far more).
constexpr double LeastSharpenedShare = 0.001;

// Boards of shapes on the pixel grid and 1x pictures only: drawn at any ratio they are their
// enlargement, until their pictures have 2x variants.
bool onlyGridAndPictures(int day) {
    static const QStringList names{QStringLiteral("Vogelhaus"), QStringLiteral("Zahlen")};
    return day > 0 && names.contains(RaetselDefs()[day - 1].Name);
}

void addWindowRows() {
    QTest::addColumn<int>("day");
    QTest::addColumn<qreal>("ratio");
    for (int day = 0; day <= 24; ++day)
        for (const qreal ratio : {2.0, 1.5})
            QTest::addRow("%s at %.1f", qPrintable(windowName(day)), ratio) << day << ratio;
}

} // namespace

class ScaledWindowsTest : public QObject {
    Q_OBJECT
private slots:
    // The board drawn on the 1x screen, moved to a denser one, drawn again there, and back:
    // what pixel reads and hit tests see is the same picture on all of them, and on the denser
    // screen the board is drawn anew at its ratio.
    void boardsAreDrawnAtTheScreenRatio_data() { addWindowRows(); }
    void boardsAreDrawnAtTheScreenRatio() {
        QFETCH(int, day);
        QFETCH(qreal, ratio);
        const std::unique_ptr<QWidget> window = createWindow(day);
        QVERIFY(screenWithRatio(ratio));
        if (boards(*window).isEmpty())
            QSKIP("This window has no board.");
        const QList<Board> plain = boardsOn(*window, 1.0);
        const QList<Board> dense = boardsOn(*window, ratio);
        const QList<Board> back = boardsOn(*window, 1.0);
        QCOMPARE(dense.size(), plain.size());
        QCOMPARE(back.size(), plain.size());
        for (int i = 0; i < plain.size(); ++i) {
            QCOMPARE(dense[i].model, plain[i].model);
            QCOMPARE(back[i].screen, plain[i].screen);
            QCOMPARE(dense[i].screen.devicePixelRatio(), ratio);
            QCOMPARE(dense[i].held.devicePixelRatio(), ratio);
            const double share = enlargement::sharpenedShare(plain[i].screen, dense[i].screen);
            if (!onlyGridAndPictures(day))
                QVERIFY2(share >= LeastSharpenedShare, qPrintable(QString::number(share)));
        }
    }

    void picturesKeepTheirColours_data() { addWindowRows(); }
    void picturesKeepTheirColours() {
        QFETCH(int, day);
        QFETCH(qreal, ratio);
        const std::unique_ptr<QWidget> window = createWindow(day);
        QVERIFY(screenWithRatio(ratio));
        const QList<QWidget *> pictures = pictureLabels(*window);
        if (pictures.isEmpty())
            QSKIP("This window shows no picture label.");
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
