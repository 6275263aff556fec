// A 2x picture that cannot be decoded or has the wrong size costs only sharpness: on a screen of
// ratio 2 every door and the calendar open and draw from their 1x pictures, and no message box
// opens, least of all inside a paint or a tick. Boxes are real here (no recorder), so one that
// opened inside a paint would be seen, and closed, by the watch below.
#include "app/UAdventMain.h"
#include "platform/PaintBox.h"
#include "platform/Resources.h"
#include "tests/support/ScreensOfRatios.h"
#include "tests/support/TestSupport.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>
#include <memory>

namespace {

// A picture of the wrong size: decodes well, but doubles nothing.
QByteArray wrongSizePicture() {
    QImage picture(3, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return data;
}

// Each 2x variant damaged in one of four ways, in turn.
QStringList damageEveryVariant() {
    QStringList damaged;
    QDirIterator it(QStringLiteral(":/res"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo file(it.next());
        if (!file.completeBaseName().endsWith(QStringLiteral("@2x")))
            continue;
        const QByteArray whole = platform::loadResource(file.fileName());
        const QByteArray versions[] = {whole.left(whole.size() / 2), whole.left(16),
                                       QByteArray("no picture at all"), wrongSizePicture()};
        platform::replaceResource(file.fileName(), versions[damaged.size() % 4]);
        damaged << file.fileName();
    }
    return damaged;
}

// Closes every message box that shows and keeps its text.
class BoxWatch : public QObject {
public:
    BoxWatch() {
        timer_.callOnTimeout([this] { closeBoxes(); });
        timer_.start(20);
    }
    QStringList seen;

private:
    void closeBoxes() {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(window); box && box->isVisible()) {
                seen << box->text();
                box->done(QMessageBox::Ok);
            }
    }

    QTimer timer_;
};

bool everyBoardDrawn(const QWidget &window) {
    for (const platform::PaintBox *box : window.findChildren<platform::PaintBox *>())
        if (box->isVisibleTo(&window) && box->shownOnScreen().isNull())
            return false;
    return true;
}

} // namespace

class DamagedVariantsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(damageEveryVariant().size() >= 4);
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
    }

    void everyDoorOpensWithoutABox_data() { addDoorRows(); }
    void everyDoorOpensWithoutABox() {
        QFETCH(int, door);
        const BoxWatch watch;
        const std::unique_ptr<TTaskForm> form = openDoorWindow(RaetselDefs()[door]);
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QTest::qWait(200); // ticks and animations run a while
        QCOMPARE(watch.seen, QStringList());
        QCOMPARE(form->modalResult(), int(TTaskForm::mrNone));
        QVERIFY(everyBoardDrawn(*form));
    }

    // A damaged picture raised inside a paint shows its box once, after the paint, however often
    // the board paints again; the board paints as before once the picture can be drawn.
    void anErrorInAPaintShowsOnceAfterIt() {
        const BoxWatch watch;
        QWidget window;
        window.resize(60, 40);
        auto *box = new platform::PaintBox(&window);
        box->setGeometry(0, 0, 60, 40);
        bool damaged = true;
        box->OnPaint = [&] {
            if (damaged)
                throw platform::PictureError(QStringLiteral("Ungültiges Bild: brett"));
            platform::Canvas canvas(60, 40);
            box->drawImage(0, 0, canvas);
        };
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (int i = 0; i < 3; ++i) {
            box->repaint();
            QTest::qWait(50);
        }
        QCOMPARE(watch.seen, QStringList({QStringLiteral("Ungültiges Bild: brett")}));
        damaged = false;
        box->repaint();
        QVERIFY(!box->shownOnScreen().isNull());
    }

    void theCalendarStartsWithoutABox() {
        const BoxWatch watch;
        TfrmAdventMain calendar;
        calendar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&calendar));
        QTest::qWait(100);
        QCOMPARE(watch.seen, QStringList());
        QVERIFY(everyBoardDrawn(calendar));
    }
};

ADVENT_TEST_MAIN_ON_SCREENS(DamagedVariantsTest, {2.0})

#include "tst_damaged_variants.moc"
