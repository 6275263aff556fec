// On a high-density screen every board and the calendar's picture are drawn at the screen's
// ratio, never a block enlargement of the 1x drawing, while what pixel reads see stays the 1x
// drawing. Picture labels with a 2x variant show it, stretched to their size in device pixels;
// at ratio 1 they look as a plain Qt label of their picture. The program brings its own offscreen
// screens of ratio 1, 2 and 1.5 and moves each window between them, so one run covers every
// ratio, and the move itself is what makes a window draw at the new ratio.
#include "app/UAdventMain.h"
#include "games/U_Pentomino.h"
#include "platform/PaintBox.h"
#include "platform/PictureLabel.h"
#include "platform/Resources.h"
#include "tests/support/Enlargement.h"
#include "tests/support/ScreensOfRatios.h"
#include "tests/support/TestSupport.h"

#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QSet>
#include <cmath>
#include <malloc.h>
#include <memory>

namespace {

// Three offscreen screens: plain, doubled and one and a half times.
const QList<qreal> ScreenRatios{1.0, 2.0, 1.5};

// Every picture label of a window, hidden ones too: a label kept for its picture is drawn
// alike, whether or not it shows.
QList<platform::PictureLabel *> pictureLabels(const QWidget &window) {
    QList<platform::PictureLabel *> pictures;
    for (platform::PictureLabel *label : window.findChildren<platform::PictureLabel *>())
        if (!label->picture().isNull())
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

QSet<QRgb> coloursOf(const QImage &image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

// Each label as it shows on the screen of the given ratio.
QList<QImage> grabOn(QWidget &window, const QList<platform::PictureLabel *> &labels, qreal ratio) {
    if (!showOnScreenWithRatio(window, ratio))
        return {};
    QList<QImage> images;
    for (QLabel *label : labels)
        images << label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return images;
}

// A plain Qt label stretching the same pixmap over the same place: what picture labels showed
// before they knew of 2x variants.
QImage plainLabelLook(const QLabel &label) {
    QLabel plain(label.parentWidget());
    plain.setGeometry(label.geometry());
    plain.setScaledContents(true);
    plain.setPixmap(label.pixmap());
    return plain.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A 2x variant as a label of its own size shows it on a 2x screen: over the label's background
// where the picture is transparent.
QImage variantAsShown(const QImage &variant, const QWidget &label) {
    QImage shown(variant.size(), QImage::Format_RGB32);
    shown.setDevicePixelRatio(variant.devicePixelRatio());
    shown.fill(label.palette().color(label.backgroundRole()));
    QPainter(&shown).drawImage(0, 0, variant);
    return shown;
}

QString placeOf(const QWidget &label, const QWidget &window) {
    const QPoint at = label.mapTo(&window, QPoint(0, 0));
    return QStringLiteral("label at %1,%2").arg(at.x()).arg(at.y());
}

// What a board shows on the screen of the given ratio, and what its pixel reads see.
struct Board {
    QImage screen;
    QImage model;
    QImage held; // the picture the board holds for the screen
};

QList<Board> boardsOn(QWidget &window, qreal ratio) {
    if (!showOnScreenWithRatio(window, ratio))
        return {};
    // The keyboard cursor shows only while a board has the focus: the same on every look.
    if (QWidget *focused = window.focusWidget())
        focused->clearFocus();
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

// A board of straight lines and right-angled shapes on the pixel grid only: drawn at any ratio
// it is exactly its enlargement.
bool onlyOnThePixelGrid(int day) {
    return day > 0 && RaetselDefs()[day - 1].Name == QStringLiteral("Vogelhaus");
}

void addWindowRows() {
    QTest::addColumn<int>("day");
    QTest::addColumn<qreal>("ratio");
    for (int day = 0; day <= 24; ++day)
        for (const qreal ratio : {2.0, 1.5})
            QTest::addRow("%s at %.1f", qPrintable(windowName(day)), ratio) << day << ratio;
}

// What the program holds on its heap and in mapped blocks, not what the heap keeps for reuse.
std::size_t bytesInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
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
            if (!onlyOnThePixelGrid(day))
                QVERIFY2(share >= LeastSharpenedShare, qPrintable(QString::number(share)));
        }
    }

    // Every picture a window shows through a label is one that can find its 2x variant.
    void picturesShowInPictureLabels() {
        for (int day = 0; day <= 24; ++day) {
            const std::unique_ptr<QWidget> window = createWindow(day);
            for (QLabel *label : window->findChildren<QLabel *>())
                if (!label->pixmap().isNull())
                    QVERIFY2(qobject_cast<platform::PictureLabel *>(label),
                             qPrintable(windowName(day) + ", " + placeOf(*label, *window)));
        }
    }

    // Shown on the 1x screen, moved to a denser one and back: a picture with a 2x variant is
    // drawn from it anew at the screen's ratio, one without is its 1x look enlarged, and back
    // at ratio 1 every label looks as a plain Qt label of its picture.
    void pictureLabelsAreDrawnAtTheScreenRatio_data() { addWindowRows(); }
    void pictureLabelsAreDrawnAtTheScreenRatio() {
        QFETCH(int, day);
        QFETCH(qreal, ratio);
        const std::unique_ptr<QWidget> window = createWindow(day);
        QVERIFY(screenWithRatio(ratio));
        const QList<platform::PictureLabel *> labels = pictureLabels(*window);
        if (labels.isEmpty())
            QSKIP("This window has no picture label.");
        const QList<QImage> plain = grabOn(*window, labels, 1.0);
        const QList<QImage> dense = grabOn(*window, labels, ratio);
        const QList<QImage> back = grabOn(*window, labels, 1.0);
        QCOMPARE(dense.size(), labels.size());
        QCOMPARE(back.size(), labels.size());
        for (int i = 0; i < labels.size(); ++i) {
            const QString place = placeOf(*labels[i], *window);
            QVERIFY2(plain[i] == plainLabelLook(*labels[i]), qPrintable(place));
            QVERIFY2(back[i] == plain[i], qPrintable(place));
            QCOMPARE(dense[i].devicePixelRatio(), ratio);
            const double share = enlargement::sharpenedShare(plain[i], dense[i]);
            const QImage sharper = platform::sharperPicture(labels[i]->picture());
            if (sharper.isNull()) {
                // Enlarged without smoothing: exactly in 2 x 2 blocks, and at any ratio in no
                // colour the 1x look lacks.
                QVERIFY2(coloursOf(plain[i]).contains(coloursOf(dense[i])), qPrintable(place));
                if (ratio == 2)
                    QVERIFY2(share == 0,
                             qPrintable(QStringLiteral("%1: %2").arg(place).arg(share)));
            } else {
                QVERIFY2(share >= LeastSharpenedShare,
                         qPrintable(QStringLiteral("%1: %2").arg(place).arg(share)));
            }
            // Where the label is the picture's own size, the 2x screen shows the variant as is.
            if (!sharper.isNull() && ratio == 2 && labels[i]->size() == labels[i]->picture().size())
                QVERIFY2(dense[i] == variantAsShown(sharper, *labels[i]), qPrintable(place));
        }
    }

    // A picture of two colours, such as the secret notes' dot patterns, shows in those two
    // colours only at every ratio: laid on each other the notes' message stays black on white.
    void dotPatternsKeepTheirTwoColours_data() { addWindowRows(); }
    void dotPatternsKeepTheirTwoColours() {
        QFETCH(int, day);
        QFETCH(qreal, ratio);
        const std::unique_ptr<QWidget> window = createWindow(day);
        QList<platform::PictureLabel *> patterns;
        for (platform::PictureLabel *label : pictureLabels(*window))
            if (coloursOf(platform::sharperPicture(label->picture())).size() == 2)
                patterns << label;
        if (patterns.isEmpty())
            QSKIP("This window shows no two-coloured picture with a 2x variant.");
        const QList<QImage> shown = grabOn(*window, patterns, ratio);
        QCOMPARE(shown.size(), patterns.size());
        for (int i = 0; i < patterns.size(); ++i) {
            const QSet<QRgb> own = coloursOf(platform::sharperPicture(patterns[i]->picture())
                                                 .convertToFormat(QImage::Format_RGB32));
            QVERIFY2(own.contains(coloursOf(shown[i])), qPrintable(placeOf(*patterns[i], *window)));
        }
    }

    // At 150 % a board of an odd size ends in the middle of a device pixel: that pixel is
    // painted too, with the rest of the board.
    void boardsCoverEveryDevicePixel_data() { addWindowRows(); }
    void boardsCoverEveryDevicePixel() {
        QFETCH(int, day);
        QFETCH(qreal, ratio);
        const std::unique_ptr<QWidget> window = createWindow(day);
        if (boards(*window).isEmpty())
            QSKIP("This window has no board.");
        QVERIFY(showOnScreenWithRatio(*window, ratio));
        for (platform::PaintBox *box : boards(*window)) {
            const QRgb unpainted = qRgb(18, 254, 52); // a colour no board uses
            QImage device(std::ceil(box->width() * ratio), std::ceil(box->height() * ratio),
                          QImage::Format_RGB32);
            device.setDevicePixelRatio(ratio);
            device.fill(unpainted);
            box->render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
            QStringList missed;
            for (int y = 0; y < device.height(); ++y)
                for (int x = 0; x < device.width(); ++x)
                    if (device.pixel(x, y) == unpainted && missed.size() < 3)
                        missed << QStringLiteral("%1,%2").arg(x).arg(y);
            QVERIFY2(missed.isEmpty(), qPrintable(missed.join(' ')));
        }
    }

    // The house's grid is drawn anew at every ratio the board moves to, never resampled from
    // another: its lines are equally wide across the board, also after a denser screen.
    void theHouseGridIsDrawnAtEveryRatio() {
        TfrmPentomino form;
        for (const qreal ratio : {2.0, 1.5, 1.0, 1.5}) {
            QVERIFY(showOnScreenWithRatio(form, ratio));
            form.PB1->grab(); // paints at the new ratio now
            const QImage &screen = form.PB1->shownOnScreen();
            QCOMPARE(screen.devicePixelRatio(), ratio);
            QSet<int> widths;
            for (const int cellRow : {0, 3, 7}) {
                // Across the middle of a row of cells: the grid's upright lines on white ground.
                const int logicalRow = form.Game.CellSize * cellRow + form.Game.CellSize / 2;
                const int y = static_cast<int>(std::ceil(logicalRow * ratio - 0.5));
                const auto white = [&](int x) { return screen.pixel(x, y) == qRgb(255, 255, 255); };
                for (int x = 1, start = 1; x < screen.width(); ++x) {
                    if (screen.pixel(x, y) != PentominoGame::GridColour.rgb())
                        start = x + 1;
                    else if (x + 1 < screen.width() && white(x + 1) && white(start - 1))
                        widths.insert(x + 1 - start);
                }
            }
            QCOMPARE(widths, QSet<int>{static_cast<int>(std::floor(ratio))});
        }
    }

    // Each reset draws the ground anew; on a dense screen nothing keeps the frames drawn before.
    void resetsKeepNoOldFrames() {
        TfrmPentomino form;
        QVERIFY(showOnScreenWithRatio(form, 2.0));
        const auto resets = [&](int count) {
            for (int i = 0; i < count; ++i) {
                QTest::mouseClick(form.btnZurueck, Qt::LeftButton);
                form.PB1->grab(); // paints now
            }
        };
        resets(20);
        const std::size_t before = bytesInUse();
        resets(300);
        const std::size_t after = bytesInUse();
        QVERIFY2(after < before + (std::size_t{4} << 20),
                 qPrintable(QStringLiteral("%1 MB more").arg((after - before) >> 20)));
    }
};

ADVENT_TEST_MAIN_ON_SCREENS(ScaledWindowsTest, ScreenRatios)

#include "tst_scaled_windows.moc"
