// A canvas's picture at a device pixel ratio above 1 is drawn at device resolution: sharp, never
// a block enlargement, while its 1x model stays exactly as a plain canvas draws it.
#include "platform/Canvas.h"
#include "platform/Resources.h"
#include "tests/support/Enlargement.h"
#include "tests/support/TestSupport.h"

#include <QPainter>
#include <QSet>
#include <cmath>
#include <functional>

using platform::BrushStyle;
using platform::Canvas;
using platform::CopyMode;

using Scene = std::function<void(Canvas &)>;
Q_DECLARE_METATYPE(Scene)

namespace {

constexpr int SceneWidth = 41;
constexpr int SceneHeight = 29;

const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);
const QColor black(0, 0, 0);

QImage stripes() {
    QImage bitmap(5, 4, QImage::Format_RGB32);
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            bitmap.setPixel(x, y, (x + y) % 2 ? qRgb(0, 128, 0) : qRgb(250, 250, 0));
    return bitmap;
}

QList<std::pair<const char *, Scene>> scenes() {
    QList<std::pair<const char *, Scene>> all;
    const auto add = [&all](const char *name, Scene scene) { all.append({name, scene}); };
    add("rectangles", [](Canvas &c) {
        c.setBrushColor(red);
        c.rectangle(3, 2, 17, 11);
        c.setPenWidth(3);
        c.rectangle(20, 5, 33, 20);
    });
    add("ellipse, wide pen", [](Canvas &c) {
        c.setPenWidth(2);
        c.setBrushColor(blue);
        c.ellipse(4, 3, 37, 26);
    });
    add("round rectangle", [](Canvas &c) {
        c.setBrushColor(red);
        c.roundRect(2, 2, 30, 20, 12, 8);
    });
    add("diagonal lines", [](Canvas &c) {
        c.moveTo(1, 1);
        c.lineTo(39, 27);
        c.moveTo(38, 2);
        c.lineTo(5, 14);
        c.setPenWidth(3);
        c.lineTo(20, 27);
    });
    add("polygon", [](Canvas &c) {
        c.setBrushColor(blue);
        c.polygon({{2, 25}, {20, 2}, {38, 25}, {20, 17}});
    });
    add("text", [](Canvas &c) {
        c.setFontName(QStringLiteral("Verdana"));
        c.setFontSize(12);
        c.setFontItalic(true);
        c.setBrushColor(red);
        c.textOut(2, 3, QStringLiteral("Zug 36"));
    });
    add("turned text", [](Canvas &c) {
        c.setFontName(QStringLiteral("Arial"));
        c.setFontSize(10);
        c.setBrushStyle(BrushStyle::Clear);
        c.setFontAngle(30);
        c.textOut(6, 26, QStringLiteral("Alberti"));
    });
    add("blits and pixels", [](Canvas &c) {
        c.fill(QColor(10, 20, 30));
        c.draw(3, 4, stripes());
        c.draw(30, 20, stripes(), CopyMode::InvertedSource);
        c.draw(12, 14, stripes(), CopyMode::Or);
        c.stretchDraw(QRect(15, 2, 10, 8), stripes());
        c.setPixel(40, 28, red);
    });
    add("painter routine", [](Canvas &c) {
        c.paint([](QPainter &painter) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setBrush(blue);
            painter.drawEllipse(QRectF(5.5, 4.5, 21, 17));
        });
    });
    return all;
}

void addScenes() {
    QTest::addColumn<Scene>("scene");
    for (const auto &[name, scene] : scenes())
        QTest::newRow(name) << scene;
}

Canvas drawn(const Scene &scene) {
    Canvas canvas(SceneWidth, SceneHeight);
    scene(canvas);
    return canvas;
}

int devicePixel(int logical, double ratio) {
    return platform::Raster::devicePixel(logical, ratio);
}

// The colours of an area, row by row.
QList<QRgb> devicePart(const QImage &screen, const QRect &area) {
    QList<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            colours << (screen.pixel(x, y) | 0xff000000u);
    return colours;
}

} // namespace

class CanvasRatioTest : public QObject {
    Q_OBJECT
private slots:
    void modelIsThePlainDrawing_data() { addScenes(); }
    void modelIsThePlainDrawing() {
        QFETCH(Scene, scene);
        const Canvas plain = drawn(scene);
        for (const double ratio : {1.5, 2.0, 3.0}) {
            const Canvas dense = drawn(scene);
            const QImage screen = dense.picture(ratio);
            QCOMPARE(dense.image(), plain.image());
            QCOMPARE(screen.devicePixelRatio(), ratio);
            QCOMPARE(screen.size(), QSize(int(std::ceil(SceneWidth * ratio - 0.5)),
                                          int(std::ceil(SceneHeight * ratio - 0.5))));
        }
        QCOMPARE(plain.picture(1).constBits(), plain.image().constBits());
    }

    // Shapes along the pixel grid are exact at every ratio: at 1.5 the logical pixel 1 covers
    // device pixel 1 alone (centre 1.5), pixel 2 covers 3 and 4.
    void gridShapesCoverWholeLogicalPixels_data() {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QList<int>>("redColumns");
        QTest::newRow("2") << 2.0 << QList<int>{2, 3, 4, 5, 6, 7};
        QTest::newRow("1.5") << 1.5 << QList<int>{1, 2, 3, 4, 5};
    }
    void gridShapesCoverWholeLogicalPixels() {
        QFETCH(double, ratio);
        QFETCH(QList<int>, redColumns);
        Canvas canvas(6, 3);
        canvas.setPenColor(black);
        canvas.setBrushColor(red);
        canvas.rectangle(0, 0, 5, 3); // outline at columns 0 and 4, red 1..3
        canvas.setPenStyle(platform::PenStyle::Clear);
        const QImage &screen = canvas.picture(ratio);
        const int row = devicePixel(1, ratio);
        QList<int> red;
        for (int x = 0; x < screen.width(); ++x)
            if (screen.pixel(x, row) == qRgb(255, 0, 0))
                red << x;
        QCOMPARE(red, redColumns);
        QCOMPARE(QColor(screen.pixel(devicePixel(4, ratio), row)), black);
        QCOMPARE(QColor(screen.pixel(devicePixel(5, ratio), row)), QColor(Qt::white));
    }

    void detailIsDrawnAtDeviceResolution_data() {
        QTest::addColumn<Scene>("scene");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("leastShare");
        // The scenes with detail off the pixel grid, and the share each reaches at least.
        const QMap<QString, double> leastShares{
            {"ellipse, wide pen", 0.05}, {"diagonal lines", 0.1}, {"polygon", 0.1}, {"text", 0.3},
            {"turned text", 0.3},        {"painter routine", 0.1}};
        for (const auto &[name, scene] : scenes())
            if (leastShares.contains(name))
                for (const double ratio : {2.0, 1.5})
                    QTest::addRow("%s at %.1f", name, ratio)
                        << scene << ratio << leastShares.value(name);
    }
    void detailIsDrawnAtDeviceResolution() {
        QFETCH(Scene, scene);
        QFETCH(double, ratio);
        QFETCH(double, leastShare);
        const Canvas canvas = drawn(scene);
        const double share = enlargement::sharpenedShare(canvas.image(), canvas.picture(ratio));
        QVERIFY2(share >= leastShare, qPrintable(QString::number(share)));
    }

    // Blits between canvases of one ratio copy the device pixels as they are.
    void canvasBlitKeepsTheDevicePixels() {
        Canvas source = drawn(scenes()[3].second); // the diagonal lines
        Canvas target(60, 40);
        target.draw(7, 5, source);
        QCOMPARE(target.image().copy(7, 5, SceneWidth, SceneHeight), source.image());
        QCOMPARE(devicePart(target.picture(2), QRect(14, 10, 2 * SceneWidth, 2 * SceneHeight)),
                 devicePart(source.picture(2), source.picture(2).rect()));
    }

    // A paint box keeps the frame it was given while the canvas draws the next ones (which
    // reuse the memory of the frames before): what it shows never changes under it, and each
    // frame goes on from the last one.
    void shownFramesStayAsTheyWere_data() {
        QTest::addColumn<double>("ratio");
        QTest::newRow("plain") << 1.0;
        QTest::newRow("doubled") << 2.0;
    }
    void shownFramesStayAsTheyWere() {
        QFETCH(double, ratio);
        Canvas canvas(20, 10);
        canvas.setBrushColor(Qt::red);
        canvas.fillRect(0, 0, 20, 10);
        const QList<QColor> colours{Qt::green, Qt::blue, Qt::yellow, Qt::cyan};
        QImage shown = canvas.picture(ratio);
        for (int frame = 0; frame < colours.size(); ++frame) {
            const QImage shownBefore = shown.copy();
            canvas.setBrushColor(colours[frame]);
            canvas.fillRect(frame, 0, frame + 1, 10);
            QCOMPARE(shown, shownBefore);
            shown = canvas.picture(ratio);
            for (int x = 0; x <= frame; ++x)
                QCOMPARE(canvas.pixel(x, 5), colours[x]);
            QCOMPARE(canvas.pixel(19, 5), QColor(Qt::red));
            QCOMPARE(shown.pixel(shown.width() - 1, 0), QColor(Qt::red).rgb());
        }
        canvas.fill(Qt::white);
        QCOMPARE(shown.pixel(0, 0), QColor(Qt::green).rgb());
        QCOMPARE(canvas.pixel(0, 0), QColor(Qt::white));
    }

    // A picture at another ratio is drawn from the steps, as sharp as the first.
    void anotherRatioIsDrawnAnew() {
        const Canvas canvas = drawn(scenes()[3].second);
        QVERIFY(enlargement::sharpenedShare(canvas.image(), canvas.picture(2)) >= 0.1);
        QCOMPARE(canvas.picture(1.5).devicePixelRatio(), 1.5);
        QCOMPARE(canvas.picture(1.5).size(), QSize(61, 43));
        QVERIFY(enlargement::sharpenedShare(canvas.image(), canvas.picture(1.5)) >= 0.1);
    }

    // Each picture is drawn once, when it is first asked for, and then only brought up to date
    // with the steps drawn since: a board shown at ratio 2 draws no 1x model nobody reads.
    void picturesAreDrawnOnceWhenAskedFor() {
        int drawings = 0;
        Canvas canvas(10, 10);
        canvas.paint([&drawings](QPainter &) { ++drawings; });
        QCOMPARE(drawings, 0);
        canvas.picture(2);
        QCOMPARE(drawings, 1);
        canvas.picture(2);
        canvas.setPixel(1, 1, red);
        canvas.picture(2);
        QCOMPARE(drawings, 1);
        QCOMPARE(canvas.pixel(1, 1), red);
        QCOMPARE(drawings, 2);
        canvas.fill(Qt::white);
        canvas.picture(2);
        QCOMPARE(drawings, 2);
    }

    // A canvas drawn on for long without ever being covered whole keeps its pictures, each as
    // sharp as it was.
    void longDrawingsKeepTheirPictures() {
        Canvas canvas = drawn(scenes()[3].second); // the diagonal lines
        const QImage model = canvas.image();
        const QImage sharp = canvas.picture(2);
        for (int i = 0; i <= 20000; ++i)
            canvas.setPixel(0, 0, i % 2 ? red : blue);
        QCOMPARE(canvas.pixel(0, 0), blue);
        const QRect rest(2, 2, 2 * SceneWidth - 2, 2 * SceneHeight - 2);
        QCOMPARE(devicePart(canvas.picture(2), rest), devicePart(sharp, rest));
        QCOMPARE(canvas.image().copy(1, 1, SceneWidth - 1, SceneHeight - 1),
                 model.copy(1, 1, SceneWidth - 1, SceneHeight - 1));
    }

    // The picture's 2x variant (a black and white checker) is what the screen shows; the
    // model and every pixel read keep the 1x picture (red with two blue pixels).
    void picturesShowTheirSharperVariant() {
        const QImage picture = platform::loadPicture(QStringLiteral("ratio_swatch"));
        QCOMPARE(picture.size(), QSize(3, 2));
        const QImage sharper = platform::sharperPicture(picture);
        QCOMPARE(sharper.size(), QSize(6, 4));
        QCOMPARE(sharper.devicePixelRatio(), 2.0);

        const Canvas shown(picture);
        QCOMPARE(devicePart(shown.picture(2), QRect(0, 0, 6, 4)),
                 devicePart(sharper, sharper.rect()));
        QCOMPARE(shown.image(), picture.convertToFormat(QImage::Format_RGB32));
        QCOMPARE(QColor(shown.pixel(1, 0)), blue);

        Canvas board(10, 10);
        board.draw(4, 3, picture);
        QCOMPARE(QColor(board.pixel(5, 4)), red);
        QCOMPARE(devicePart(board.picture(2), QRect(8, 6, 6, 4)),
                 devicePart(sharper, sharper.rect()));
    }

    void picturesWithoutVariantAreEnlarged() {
        const QImage picture = platform::loadPicture(QStringLiteral("ratio_swatch@2x"));
        QVERIFY(platform::sharperPicture(picture).isNull());
        QVERIFY(platform::sharperPicture(stripes()).isNull());
        // A piece cut from a picture keeps the picture's name, not its variant.
        const QImage piece = platform::loadPicture(QStringLiteral("ratio_swatch")).copy(0, 0, 2, 2);
        QVERIFY(platform::sharperPicture(piece).isNull());
        Canvas board(10, 10);
        board.draw(1, 1, stripes());
        QCOMPARE(enlargement::sharpenedShare(board.image(), board.picture(2)), 0.0);
    }

    // Lines and borders of one width are equally wide in device pixels wherever they fall, also
    // at a ratio that puts logical pixels on one or two device pixels by turns.
    void linesOfOneWidthAreEquallyWide_data() {
        QTest::addColumn<double>("ratio");
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("2") << 2.0;
        QTest::newRow("1.25") << 1.25;
    }
    void linesOfOneWidthAreEquallyWide() {
        QFETCH(double, ratio);
        Canvas canvas(60, 40);
        for (int x = 2; x < 30; x += 3) {
            canvas.moveTo(x, 1);
            canvas.lineTo(x, 12);
        }
        for (int x = 31; x < 58; x += 5)
            canvas.rectangle(x, 14 + x % 4, x + 4, 30 + x % 3);
        const QImage &screen = canvas.picture(ratio);
        const auto runsOfBlack = [&screen](int row) {
            QSet<int> widths;
            int run = 0;
            for (int x = 0; x < screen.width(); ++x) {
                if (QColor(screen.pixel(x, row)) == black) {
                    ++run;
                } else if (run > 0) {
                    widths.insert(run);
                    run = 0;
                }
            }
            return widths;
        };
        const int expected = qMax(1, int(std::floor(ratio)));
        QCOMPARE(runsOfBlack(devicePixel(6, ratio)), QSet<int>{expected});
        QCOMPARE(runsOfBlack(devicePixel(22, ratio)), QSet<int>{expected});
    }

    // The variant of this picture is no picture at all: only a drawing above ratio 1 reads it,
    // and then draws the 1x picture with one warning.
    void theVariantIsDecodedOnlyAboveRatioOne() {
        const QImage picture = platform::loadPicture(QStringLiteral("ratio_lazy"));
        const Canvas plain(picture);
        QCOMPARE(plain.image().size(), QSize(2, 2));
        Canvas board(4, 4);
        board.draw(0, 0, picture);
        QCOMPARE(QColor(board.pixel(1, 1)), QColor(0, 255, 0));
        QTest::ignoreMessage(QtWarningMsg, "Bild ratio_lazy@2x wird nicht verwendet: Ungültiges "
                                           "Bild: ratio_lazy@2x");
        QCOMPARE(QColor(board.picture(2).pixel(3, 3)), QColor(0, 255, 0));
    }
};

ADVENT_TEST_MAIN(CanvasRatioTest)
#include "tst_canvas_ratio.moc"
