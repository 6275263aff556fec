/*
 * Tests the platform layer in small, separate checks: seeded random numbers, string-to-integer
 * parsing, Latin-1 conversion, a clock that can be fixed and moved on, memory reuse measured by
 * page faults, work deferred to a window's first paint, the owner of a message box, polled key
 * states, and cached button faces. The two anonymous-namespace helpers count page faults through
 * getrusage, so the memory tests can compare counts taken before and after touching a block.
 * Several slots change process-wide state first (the random seed, the fixed clock, the key states,
 * the pixmap cache), so each one's result does not depend on earlier slots.
 */
#include "platform/AfterFirstPaint.h"
#include "platform/Clock.h"
#include "platform/Conversions.h"
#include "platform/Dialogs.h"
#include "platform/KeyState.h"
#include "platform/Memory.h"
#include "platform/Random.h"
#include "tests/support/TestSupport.h"

#include <QDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPixmapCache>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>

namespace {

// Sums minor and major faults of the whole process so far; callers only use the difference between
// two calls.
long pageFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

// A door-sized block: allocated, written throughout, freed.
constexpr std::size_t blockSize = 6 << 20;

// explicit_bzero writes every byte, so every page of the 6 MiB block (6 << 20) is touched and the
// writes cannot be dropped before the free; the return value is the fault count of that whole
// round.
long pageFaultsOfWritingABlock() {
    const long before = pageFaults();
    void *block = std::malloc(blockSize);
    explicit_bzero(block, blockSize);
    std::free(block);
    return pageFaults() - before;
}

// Counts its own paint events; covers its window as the calendar's picture does.
class PaintCounter : public QWidget {
public:
    using QWidget::QWidget;
    // Raised by each paint event; the first-paint test reads it from inside the deferred work to
    // learn how many paints came first.
    int paints = 0;

protected:
    // Draws nothing; only the count matters, and the opaque-paint attribute set by the test keeps
    // the parent from painting beneath it.
    void paintEvent(QPaintEvent *) override { ++paints; }
};

} // namespace

class PlatformTest : public QObject {
    Q_OBJECT
private slots:
    // The generator's state is shared between calls, so the seed is set first to make the six
    // draws repeatable.
    void randomFollowsTheGenerator() {
        platform::setRandomSeed(12345);
        QList<int> drawn;
        for (int i = 0; i < 6; ++i)
            drawn << platform::random(100);
        QCOMPARE(drawn, (QList<int>{38, 28, 7, 55, 63, 34}));
        // The seed read back has moved on from 12345, showing that drawing numbers advances the
        // state that randomSeed reports.
        QCOMPARE(platform::randomSeed(), 1467157059u);
    }

    // Multiplied by 100 and cut down, these three values give 38, 28 and 7, the first three
    // integers drawn from the same seed above.
    void randomRealFollowsTheGenerator() {
        platform::setRandomSeed(12345);
        QCOMPARE(platform::randomReal(), 0.3853505323641002);
        QCOMPARE(platform::randomReal(), 0.2893544191028923);
        QCOMPARE(platform::randomReal(), 0.07973503787070513);
    }

    void randomStaysInRange() {
        // The largest 32-bit seed, where arithmetic on the state is most likely to wrap; every one
        // of 1000 draws must still fall in 0..6.
        platform::setRandomSeed(0xFFFFFFFFu);
        for (int i = 0; i < 1000; ++i) {
            const int value = platform::random(7);
            QVERIFY(value >= 0 && value < 7);
        }
    }

    // Accepted forms: leading blanks, a sign, leading zeros, and hex after "$" or "0x" in either
    // case; for example $1AB5 = 4096 + 10·256 + 11·16 + 5 = 6837. Trailing or inner blanks, empty
    // text, a bare sign or prefix, letters, non-ASCII digits and decimal values beyond int give
    // the default.
    void strToIntDef_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << "6837" << 6837;
        QTest::newRow("leading blanks") << "   6837" << 6837;
        QTest::newRow("plus sign") << "+6837" << 6837;
        QTest::newRow("leading zeros") << "0006837" << 6837;
        QTest::newRow("dollar hex") << "$1AB5" << 6837;
        QTest::newRow("0x hex") << "0x1AB5" << 6837;
        QTest::newRow("lower-case hex") << "0x1ab5" << 6837;
        QTest::newRow("negative") << "-42" << -42;
        QTest::newRow("trailing blank") << "6837 " << 0;
        QTest::newRow("inner blank") << "68 37" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("sign only") << "+" << 0;
        QTest::newRow("prefix only") << "$" << 0;
        QTest::newRow("letters") << "abc" << 0;
        QTest::newRow("non-ASCII digits") << "٦٨٣٧" << 0;
        QTest::newRow("largest") << "2147483647" << 2147483647;
        // The literal is written as long long and cast because 2147483648 does not fit in an int.
        QTest::newRow("smallest") << "-2147483648" << int(-2147483648LL);
        QTest::newRow("overflow") << "2147483648" << 0;
        // Five hundred nines, far past the int range, must give the default rather than a wrapped
        // value.
        QTest::newRow("very long") << QString(500, '9') << 0;
        // Eight hex digits are taken as a 32-bit pattern: all bits set reads as -1, while the
        // decimal 2147483648 above is refused.
        QTest::newRow("full hex") << "$FFFFFFFF" << -1;
    }
    void strToIntDef() {
        QFETCH(QString, text);
        QFETCH(int, value);
        // The default is 0, so the rows that expect 0 are exactly the rejected inputs.
        QCOMPARE(platform::strToIntDef(text, 0), value);
    }

    // ö and ß become the Latin-1 bytes F6 and DF, and €, which Latin-1 lacks, becomes '?';
    // upperCaseAscii changes only a to z, so ä stays.
    void ansiIsLatin1() {
        // The literal is split after \xDF because a following "e" would otherwise be read as
        // another hex digit of that escape.
        QCOMPARE(platform::toAnsi(QStringLiteral("Größe€")), QByteArray("Gr\xF6\xDF"
                                                                        "e?"));
        QCOMPARE(platform::upperCaseAscii(QStringLiteral("aäz")), QStringLiteral("AäZ"));
    }

    // With the clock fixed, now() is a day count whose fraction is the time of day, and advanceMs
    // moves tickCount and now() together.
    void clockCanBeSetAndAdvanced() {
        platform::clock::setFixed(QDateTime(QDate(2016, 12, 1), QTime(10, 20, 30)));
        // The fraction is 10·3600 + 20·60 + 30 = 37230 seconds out of 86400.
        QCOMPARE(platform::clock::now(), 42705.0 + (10 * 3600 + 20 * 60 + 30) / 86400.0);
        const auto tick = platform::clock::tickCount();
        platform::clock::advanceMs(90 * 1000);
        // The tick count is in milliseconds: 90 s gives exactly 90000.
        QCOMPARE(platform::clock::tickCount() - tick, 90000);
        // 10:20:30 plus 90 s is 10:22:00, shown both as text and as a QDateTime.
        QCOMPARE(platform::clock::formatTime(platform::clock::now()), QStringLiteral("10:22:00"));
        QCOMPARE(platform::clock::toDateTime(platform::clock::now()),
                 QDateTime(QDate(2016, 12, 1), QTime(10, 22, 0)));
        // The clock is set through free functions, so the fixed time would stay in force for later
        // slots until this call.
        platform::clock::useSystemClock();
        QVERIFY(!platform::clock::isFixed());
    }

    // A freed 6 MiB block written again should reuse pages already mapped; fresh 4 KiB pages would
    // cost about 1536 faults, far above the limit of 64.
    void freedMemoryIsWrittenAgainWithoutNewPages() {
#ifdef __SANITIZE_ADDRESS__
        // Under AddressSanitizer allocations go through the sanitizer's allocator, so the counts
        // say nothing about the platform's allocator.
        QSKIP("the sanitizer's allocator keeps memory its own way");
#endif
        // This first round only primes the allocator; its count is thrown away.
        pageFaultsOfWritingABlock();
        QCOMPARE_LT(pageFaultsOfWritingABlock(), 64);
    }

    // Reserves 18 MiB in the background, then asks for 12 MiB; writing that block should cost
    // almost no new pages.
    void reservedMemoryServesTheNextBlockWithoutNewPages() {
#ifdef __SANITIZE_ADDRESS__
        QSKIP("the sanitizer's allocator keeps memory its own way");
#endif
        // Bigger than anything freed before: without the reserve it would need fresh pages.
        const std::shared_future<void> reserved = platform::reserveMemory(3 * blockSize);
        // Waiting on a future that is not valid is undefined, so validity is checked before wait.
        QVERIFY(reserved.valid());
        // The reservation must be finished before the block is taken, or the pages would not be
        // there yet.
        reserved.wait();
        void *block = std::malloc(2 * blockSize);
        // Only the writes are counted, not the malloc, since pages are faulted in when first
        // touched.
        const long before = pageFaults();
        explicit_bzero(block, 2 * blockSize);
        const long faults = pageFaults() - before;
        std::free(block);
        QCOMPARE_LT(faults, 64);
    }

    // The work must not run while the window is hidden, must run once after the first paint of the
    // window's picture, and must not run again on later repaints.
    void workRunsOnceAfterTheWindowsFirstPaint() {
        QWidget window;
        window.resize(120, 80);
        auto *picture = new PaintCounter(&window);
        // The picture covers the whole window, as the comment on PaintCounter says, so its paint
        // stands for the window's paint.
        picture->setAttribute(Qt::WA_OpaquePaintEvent);
        picture->setGeometry(0, 0, 120, 80);
        int runs = 0;
        int paintsBeforeWork = -1;
        platform::afterFirstPaint(window, [&] {
            ++runs;
            paintsBeforeWork = picture->paints;
        });
        // Nothing is shown yet, so handling pending events must not start the work.
        QCoreApplication::processEvents();
        QCOMPARE(runs, 0);

        window.show();
        // QTRY_COMPARE keeps processing events until the work has run or its timeout ends.
        QTRY_COMPARE(runs, 1);
        // One paint had already happened when the work ran, so the work comes after the first
        // paint and not before it.
        QCOMPARE(paintsBeforeWork, 1);
        // Forces a second paint, then handles the remaining events to show that the work is not
        // repeated.
        picture->update();
        QTRY_COMPARE(picture->paints, 2);
        QCoreApplication::processEvents();
        QCOMPARE(runs, 1);
    }

    // A box is a dialog of the window it speaks for, so that a compositor keeps it above that.
    void messageBoxBelongsToItsWindow_data() {
        QTest::addColumn<bool>("ownerNamed");
        QTest::newRow("the window named") << true;
        QTest::newRow("the open modal window") << false;
    }
    // puzzle.exec() runs a modal loop; inside it the outer timer shows the box, and the inner
    // timer, queued just before that, fires inside the box's own loop, where it reads the box and
    // clicks Ok. With no owner named, the box must belong to the modal dialog that is open.
    void messageBoxBelongsToItsWindow() {
        QFETCH(bool, ownerNamed);
        QWidget calendar;
        calendar.show();
        QDialog puzzle;
        QWidget *boxParent = nullptr;
        QString boxText;
        // Started before exec, this timer fires inside puzzle's modal event loop.
        QTimer::singleShot(0, &puzzle, [&] {
            // Queued before showMessage blocks, so it only runs once the box is the active modal
            // widget.
            QTimer::singleShot(0, [&] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                QVERIFY(box);
                boxParent = box->parentWidget();
                boxText = box->text();
                QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            });
            platform::showMessage(QStringLiteral("Hallo"), ownerNamed ? &calendar : nullptr);
            // Ends puzzle.exec(), so the checks below can run.
            puzzle.accept();
        });
        puzzle.exec();
        QCOMPARE(boxText, QStringLiteral("Hallo"));
        // The cast gives both branches of the conditional the same type.
        QCOMPARE(boxParent, ownerNamed ? &calendar : static_cast<QWidget *>(&puzzle));
    }

    // asyncKeyState reports whether a key is held and whether it was pressed since the last query;
    // each query clears that second flag. resetKeyStates clears what earlier slots left behind.
    void keyStateFollowsTheKeyboard() {
        platform::resetKeyStates();
        QWidget widget;
        widget.show();
        QTest::keyPress(&widget, Qt::Key_Left);
        QVERIFY(platform::asyncKeyState(Qt::Key_Left).held);
        QTest::keyRelease(&widget, Qt::Key_Left);
        // The query while Left was held has already used up its press.
        const platform::KeyState tapped = platform::asyncKeyState(Qt::Key_Left);
        QVERIFY(!tapped.held);
        QVERIFY(!tapped.pressedSinceLastAsked); // already reported by the query above
        // A click is a press and a release with no query in between, so the press is still
        // reported although the key is up, and only once.
        QTest::keyClick(&widget, Qt::Key_Up);
        const platform::KeyState up = platform::asyncKeyState(Qt::Key_Up);
        QVERIFY(!up.held);
        QVERIFY(up.pressedSinceLastAsked);
        QVERIFY(!platform::asyncKeyState(Qt::Key_Up).pressedSinceLastAsked);
    }

    // Buttons of one size share their drawn face only where their colours are the same, in
    // whichever order they are painted.
    void buttonsOfOneSizeKeepTheirOwnColours_data() {
        QTest::addColumn<bool>("redFirst");
        QTest::newRow("plain button first") << false;
        QTest::newRow("red button first") << true;
    }
    // Each row begins with an empty pixmap cache, so the button painted first fills it; the second
    // plain button must match the plain face and the red one must keep its red, whichever order
    // they are drawn in.
    void buttonsOfOneSizeKeepTheirOwnColours() {
        QFETCH(bool, redFirst);
        QPixmapCache::clear();
        QWidget window;
        const auto button = [&window](int y) {
            auto *made = new QPushButton(&window);
            // All three buttons get the same 98×25 size, so they would share a cached face if
            // colour were ignored.
            made->setGeometry(10, y, 98, 25);
            made->setFocusPolicy(Qt::NoFocus); // the focus frame would set one apart
            return made;
        };
        QPushButton *plain = button(10);
        QPushButton *red = button(50);
        QPushButton *alsoPlain = button(90);
        QPalette redFace = red->palette();
        redFace.setColor(QPalette::Button, QColor(200, 0, 0));
        red->setPalette(redFace);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The order of the two grabs decides which button's face reaches the cache first.
        const QImage first = (redFirst ? red : plain)->grab().toImage();
        const QImage second = (redFirst ? plain : red)->grab().toImage();
        const QImage redShown = redFirst ? first : second;
        const QImage plainFace = redFirst ? second : first;
        // Drawn after both others, the second plain button must come out the same as the first
        // plain one.
        QCOMPARE(alsoPlain->grab().toImage(), plainFace);
        const QColor middle = redShown.pixelColor(redShown.rect().center());
        // A red face has red more than 100 above green; on failure the colour's name is printed.
        QVERIFY2(middle.red() > middle.green() + 100, qPrintable(middle.name()));
        const QColor plainMiddle = plainFace.pixelColor(plainFace.rect().center());
        // The plain face is grey, with red equal to green.
        QVERIFY2(plainMiddle.red() == plainMiddle.green(), qPrintable(plainMiddle.name()));
    }
};

ADVENT_TEST_MAIN(PlatformTest)
#include "tst_platform.moc"
