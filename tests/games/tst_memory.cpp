/*
 * Checks the memory game's 8 × 5 board of 20 picture pairs through its form: the deal each seed
 * gives, which clicks turn a card, the 300 ms check that turns two different cards back or leaves
 * a pair open, the three-minute limit, the clock label, and what a new game, closing or the
 * keyboard do. The helpers read `Game.Cards`, which is indexed by column 1..8 and row 1..5. They
 * click through the form's own card geometry, so the tests follow its layout. Some tests fix the
 * time with `platform::clock`, and `cleanup` puts the system clock back after each one.
 */
#include "games/MemoryGame.h"
#include "games/U_Memory.h"
#include "platform/Clock.h"
#include "platform/PaintBox.h"
#include "platform/Random.h"
#include "tests/support/TestSupport.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <array>

namespace {

using Table = std::array<std::array<int, 6>, 9>; // [column 1..8][row 1..5]

// The deal worked out on its own: the generator's formula, the pairs laid out column by column,
// then 500 swaps drawing column a, column b, row a, row b.
Table expectedDeal(std::uint32_t seed) {
    // Each draw first advances the seed, then keeps the top 32 bits of n × seed, which always lies
    // in 0..n-1. For n = 8 and a new seed of 0x80000000 the result is 4. The lambda changes the
    // function's own copy of the seed, not the caller's.
    auto random = [&seed](int n) {
        seed = seed * 134775813u + 1u;
        return int((std::uint64_t(n) * seed) >> 32);
    };
    // Row and column 0 stay zero and unused, so indices match the game's 1-based cards.
    Table table{};
    // Pair k puts picture k + 1 at column k / 5 + 1 and again four columns to the right, both in
    // row k % 5 + 1. For k = 7, picture 8 goes to (2, 3) and (6, 3).
    for (int k = 0; k < 20; ++k) {
        table[k / 5 + 1][k % 5 + 1] = k + 1;
        table[k / 5 + 5][k % 5 + 1] = k + 1;
    }
    // The deal only matches if the four draws come in exactly this order. A draw that names the
    // same card twice swaps nothing.
    for (int i = 0; i < 500; ++i) {
        const int colA = random(8) + 1;
        const int colB = random(8) + 1;
        const int rowA = random(5) + 1;
        const int rowB = random(5) + 1;
        std::swap(table[colA][rowA], table[colB][rowB]);
    }
    return table;
}

// The scan runs column by column, so the card with the lowest column, then the lowest row, comes
// first. After a deal each picture yields exactly two cards.
QList<QPoint> cardsShowing(const MemoryGame &game, int picture) {
    QList<QPoint> cards;
    for (int col = 1; col <= 8; ++col)
        for (int row = 1; row <= 5; ++row)
            if (game.Cards[col][row].Picture == picture)
                cards << QPoint(col, row);
    return cards;
}

QList<QPoint> faceUpCards(const MemoryGame &game) {
    QList<QPoint> cards;
    for (int col = 1; col <= 8; ++col)
        for (int row = 1; row <= 5; ++row)
            if (game.Cards[col][row].FaceUp)
                cards << QPoint(col, row);
    return cards;
}

// A card whose picture differs from the one at the given card.
QPoint otherPicture(const MemoryGame &game, QPoint card) {
    const int picture = game.Cards[card.x()][card.y()].Picture;
    // `picture % 20 + 1` is the next picture, with 20 wrapping to 1. It never equals the given
    // picture, and after a deal it always has a card to take first.
    return cardsShowing(game, picture % 20 + 1).first();
}

void clickAt(TfrmMemory &form, QPoint point) {
    QTest::mouseClick(form.Paintbox1, Qt::LeftButton, {}, point);
}

void clickCard(TfrmMemory &form, QPoint card) {
    // The click lands on the centre the form's own geometry reports, not on a fixed pixel.
    clickAt(form, form.cardGeometry().cardCentre(card.x(), card.y()));
}

QImage shownCard(const TfrmMemory &form, QPoint card) {
    // Crops what the paint box currently shows to the card's frame, so two cards can be compared
    // pixel for pixel.
    return form.Paintbox1->shown().copy(form.cardGeometry().frame(card.x(), card.y()));
}

void open(TfrmMemory &form, std::uint32_t seed) {
    // The seed is set before `show()`, so the cards the form holds once it is open come from this
    // seed.
    platform::setRandomSeed(seed);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
}

// Turns both cards of a picture and runs the check at once, as its timer would.
void findPair(TfrmMemory &form, int picture) {
    // The two clicks go through the real mouse path. Calling the timer's slot directly, instead of
    // waiting out its interval, keeps a whole game fast.
    const QList<QPoint> cards = cardsShowing(form.Game, picture);
    clickCard(form, cards[0]);
    clickCard(form, cards[1]);
    QVERIFY(form.p5T1->isActive());
    form.p5T1Timer();
}

} // namespace

class TestMemory : public QObject {
    Q_OBJECT
private slots:
    // Resets after each test, so a time fixed in one test never carries over into the next.
    void cleanup() { platform::clock::useSystemClock(); }

    void dealFollowsTheSeed_data() {
        QTest::addColumn<std::uint32_t>("seed");
        for (const std::uint32_t seed : {0u, 1u, 2016u, 0xdeadbeefu})
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
    }
    void dealFollowsTheSeed() {
        QFETCH(std::uint32_t, seed);
        platform::setRandomSeed(seed);
        MemoryGame game;
        // A bare `MemoryGame`, with no form around it, so only the seed decides the deal.
        game.newGame();
        const Table expected = expectedDeal(seed);
        for (int col = 1; col <= 8; ++col)
            for (int row = 1; row <= 5; ++row)
                QCOMPARE(int(game.Cards[col][row].Picture), expected[col][row]);
        // Every picture must lie on exactly two cards, whatever the swaps did.
        for (int picture = 1; picture <= 20; ++picture)
            QCOMPARE(cardsShowing(game, picture).size(), 2);
        QVERIFY(faceUpCards(game).isEmpty());
    }

    void clicksOffTheCardsTurnNothing_data() {
        QTest::addColumn<QPoint>("point");
        // offX is 57: frames of column 1 span x 58..159, of row 1 y 21..122.
        QTest::newRow("margin left of column 1") << QPoint(30, 70);
        // 57 is one pixel left of column 1's first frame pixel, 58.
        QTest::newRow("left of the first frame") << QPoint(57, 70);
        QTest::newRow("gap above row 1") << QPoint(100, 20);
        QTest::newRow("above the board") << QPoint(100, 5);
        // 161 lies past column 1's last frame pixel, 159.
        QTest::newRow("gap between columns 1 and 2") << QPoint(161, 70);
        // 124 lies past row 1's last frame pixel, 122.
        QTest::newRow("gap between rows 1 and 2") << QPoint(100, 124);
        QTest::newRow("right of column 8") << QPoint(899, 70);
        QTest::newRow("below row 5") << QPoint(100, 546);
    }
    void clicksOffTheCardsTurnNothing() {
        QFETCH(QPoint, point);
        TfrmMemory form;
        open(form, 7);
        clickAt(form, point);
        QVERIFY(faceUpCards(form.Game).isEmpty());
        // `FirstCol` 0 means no first card is chosen.
        QCOMPARE(form.Game.FirstCol, 0);
        // The frame's own edge turns its card.
        clickAt(form, {58, 21});
        QCOMPARE(faceUpCards(form.Game), QList<QPoint>({{1, 1}}));
    }

    void differentCardsTurnBackAfter300ms() {
        TfrmMemory form;
        open(form, 11);
        const QPoint first(3, 2);
        const QPoint second = otherPicture(form.Game, first);
        clickCard(form, first);
        QCOMPARE(QPoint(form.Game.FirstCol, form.Game.FirstRow), first);
        clickCard(form, first); // an open card: nothing
        // `SecondCol` staying 0 shows that a click on the open first card was not taken as the
        // second card.
        QCOMPARE(form.Game.SecondCol, 0);
        clickCard(form, second);
        QCOMPARE(faceUpCards(form.Game).size(), 2);
        QCOMPARE(form.p5T1->interval(), 300);
        QCOMPARE(form.p5T1->timerType(), Qt::PreciseTimer);
        // While two cards wait, a third stays down.
        clickCard(form, second == QPoint(8, 5) ? QPoint(8, 4) : QPoint(8, 5));
        QCOMPARE(faceUpCards(form.Game).size(), 2);
        // The poll waits up to 1000 ms, which leaves the 300 ms check time to fire and turn both
        // cards back.
        QTRY_COMPARE_WITH_TIMEOUT(faceUpCards(form.Game).size(), 0, 1000);
        QCOMPARE(form.Game.FirstCol, 0);
        QCOMPARE(form.Game.SecondCol, 0);
        QVERIFY(!form.p5T1->isActive());
        QCOMPARE(form.Label3->text(), QStringLiteral("0 Paare"));
        // The face-down card shows its back again, in its black frame.
        const QImage card = shownCard(form, first);
        QCOMPARE(card, shownCard(form, {1, 1}));
        QCOMPARE(card.pixelColor(0, 0), QColor(Qt::black));
        // (101, 101) is the frame's far corner, since 58..159 spans 102 pixels.
        QCOMPARE(card.pixelColor(101, 101), QColor(Qt::black));
        QVERIFY(card.pixelColor(50, 50) != QColor(Qt::white));
    }

    void aPairStaysOpen() {
        TfrmMemory form;
        open(form, 12);
        const QList<QPoint> cards = cardsShowing(form.Game, 5);
        clickCard(form, cards[0]);
        clickCard(form, cards[1]);
        // The pair is only counted once the check timer has run.
        QTRY_COMPARE_WITH_TIMEOUT(form.Game.PairsFound, 1, 1000);
        QCOMPARE(faceUpCards(form.Game).size(), 2);
        QCOMPARE(form.Label3->text(), QStringLiteral("1 Paare"));
        // With pairs left, the form sets no result.
        QCOMPARE(form.modalResult(), int(TTaskForm::mrNone));
        // Both open cards show the same picture, and not the back.
        QCOMPARE(shownCard(form, cards[0]), shownCard(form, cards[1]));
        QVERIFY(shownCard(form, cards[0]) != shownCard(form, otherPicture(form.Game, cards[0])));
    }

    void timeLimit_data() {
        QTest::addColumn<int>("elapsedMs");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("messages");
        // Anything under 180000 ms passes; exactly 180000 already counts as too long.
        QTest::newRow("2:59.999") << 179999 << int(TTaskForm::mrOk) << QStringList();
        QTest::newRow("exactly 3:00")
            << 180000 << int(TTaskForm::mrNone) << QStringList{"Die Zeit war zu lang!"};
        QTest::newRow("an hour") << 3600000 << int(TTaskForm::mrNone)
                                 << QStringList{"Die Zeit war zu lang!"};
    }
    void timeLimit() {
        QFETCH(int, elapsedMs);
        QFETCH(int, result);
        QFETCH(QStringList, messages);
        MessageRecorder recorder;
        // The start lies 89.75 s before midnight, so every row's finish falls on the next day.
        platform::clock::setFixed(QDateTime(QDate(2016, 12, 9), QTime(23, 58, 30, 250)));
        TfrmMemory form;
        open(form, 2016);
        // The first 19 pairs are found while the fixed clock stands still, so all the elapsed time
        // falls on the last pair.
        for (int picture = 1; picture < 20; ++picture)
            findPair(form, picture);
        QCOMPARE(form.Game.PairsFound, 19);
        platform::clock::advanceMs(elapsedMs);
        const QList<QPoint> last = cardsShowing(form.Game, 20);
        clickCard(form, last[0]);
        clickCard(form, last[1]);
        // The last pair goes through the real 300 ms timer.
        QTRY_COMPARE_WITH_TIMEOUT(form.Game.PairsFound, 20, 1000);
        QCOMPARE(form.modalResult(), result);
        QCOMPARE(recorder.messages, messages);
        // The congratulation is set only on success; a run that is too long leaves the message
        // empty and shows the recorded box instead.
        QCOMPARE(form.ResultMessage,
                 result == TTaskForm::mrOk
                     ? QStringLiteral("Gratulation! Alle Paare wurden gefunden!")
                     : QString());
        QCOMPARE(faceUpCards(form.Game).size(), 40);
        QCOMPARE(form.Label3->text(), QStringLiteral("20 Paare"));
    }

    void clockShowsTheGameTime() {
        platform::clock::setFixed(QDateTime(QDate(2016, 12, 9), QTime(10, 0, 0)));
        TfrmMemory form;
        open(form, 3);
        QCOMPARE(form.Label2->text(), QStringLiteral("00:00:00"));
        QCOMPARE(form.p5T2->interval(), 500);
        QCOMPARE(form.p5T2->timerType(), Qt::PreciseTimer);
        // 65000 ms is 1 minute 5 seconds.
        platform::clock::advanceMs(65000);
        QTRY_COMPARE(form.Label2->text(), QStringLiteral("00:01:05"));
        // Even after a slow last pair the clock runs on until a new game restarts it.
        platform::clock::advanceMs(120000);
        MessageRecorder recorder;
        for (int picture = 1; picture <= 20; ++picture)
            findPair(form, picture);
        // 65 s plus 120 s makes 185 s, past the 180 s limit, so finishing gives the "too long"
        // message.
        QCOMPARE(recorder.messages, QStringList{"Die Zeit war zu lang!"});
        platform::clock::advanceMs(10000);
        // 65 + 120 + 10 s = 195 s, shown as 00:03:15.
        QTRY_COMPARE(form.Label2->text(), QStringLiteral("00:03:15"));
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        QCOMPARE(form.Label2->text(), QStringLiteral("00:00:00"));
        QCOMPARE(form.Game.PairsFound, 0);
        QCOMPARE(form.Label3->text(), QStringLiteral("0 Paare"));
        QVERIFY(faceUpCards(form.Game).isEmpty());
        // The new game adds no message; only the earlier one remains.
        QCOMPARE(recorder.messages.size(), 1);
    }

    void newGameDropsThePendingCheck() {
        TfrmMemory form;
        open(form, 21);
        const QPoint first(1, 1);
        clickCard(form, first);
        clickCard(form, otherPicture(form.Game, first));
        // A new game is started while the check for two different cards is still pending.
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        QVERIFY(!form.p5T1->isActive());
        QVERIFY(faceUpCards(form.Game).isEmpty());
        // The first card of the new game stays up past the old check's time.
        clickCard(form, {4, 3});
        // Waiting past `CheckMs` gives a leftover check the time it would need to turn the new
        // card back.
        QTest::qWait(TfrmMemory::CheckMs + 50);
        QCOMPARE(faceUpCards(form.Game), QList<QPoint>({{4, 3}}));
        QCOMPARE(QPoint(form.Game.FirstCol, form.Game.FirstRow), QPoint(4, 3));
        QCOMPARE(form.Game.SecondCol, 0);
    }

    void closingStopsTheTimers() {
        TfrmMemory form;
        open(form, 5);
        clickCard(form, {1, 1});
        clickCard(form, otherPicture(form.Game, {1, 1}));
        QVERIFY(form.p5T1->isActive());
        QVERIFY(form.p5T2->isActive());
        form.close();
        // Closing the form sets Cancel, and no congratulation is recorded.
        QCOMPARE(form.modalResult(), int(TTaskForm::mrCancel));
        QVERIFY(!form.p5T1->isActive());
        QVERIFY(!form.p5T2->isActive());
        QCOMPARE(form.ResultMessage, QString());
    }

    void buttonIsNoDefaultAndTakesNoFocus() {
        TfrmMemory form;
        open(form, 6);
        QVERIFY(!form.Button1->isDefault());
        QVERIFY(!form.Button1->autoDefault());
        QCOMPARE(form.Button1->focusPolicy(), Qt::NoFocus);
        clickCard(form, {2, 2});
        // If either key pressed `Button1`, a new game would turn card (2, 2) back down.
        QTest::keyClick(&form, Qt::Key_Space);
        QTest::keyClick(&form, Qt::Key_Return);
        QCOMPARE(faceUpCards(form.Game), QList<QPoint>({{2, 2}}));
    }
};

ADVENT_TEST_MAIN(TestMemory)
#include "tst_memory.moc"
