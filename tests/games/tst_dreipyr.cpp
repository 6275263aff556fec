/*
 * Qt Test cases for the three-pyramid patience game: the seeded deal, which ranks fit, how the
 * cards overlap, scoring, the end-of-deal and final messages, keyboard cursor play and the clock.
 * Most tests open a TfrmDreipyramiden, write values and states straight into form.Game's slots,
 * and call Paintbox1Paint after that edit and before any click or key. Results are read back from
 * Game (Score, StockCount, Runde, slot states), from the messages a MessageRecorder collects, and
 * from the form's modal result. The helpers before the class work out the expected deal on their
 * own and turn slot numbers into rectangles and click points.
 */
#include "games/DreipyrGame.h"
#include "games/U_Dreipyr.h"
#include "platform/PaintBox.h"
#include "platform/Random.h"
#include "tests/support/CursorReading.h"
#include "tests/support/TestSupport.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <array>

namespace {

// Card values: 1..13 diamonds, 14..26 hearts, 27..39 spades, 40..52 clubs, ace to king.
constexpr int FiveOfDiamonds = 5;
// Hearts add 13 and spades 26 to the rank, so the seven of hearts is 13 + 7 = 20 and the two of
// spades is 26 + 2 = 28.
constexpr int SevenOfDiamonds = 7;
constexpr int EightOfDiamonds = 8;
constexpr int SevenOfHearts = 20;
constexpr int TwoOfSpades = 28;
constexpr int SevenOfSpades = 33;
constexpr int EightOfSpades = 34;
constexpr int FourOfDiamonds = 4;
constexpr int SixOfHearts = 19;

// The final message; the tests expect it after the third deal when the goal score has not been
// reached.
const QString GameOverText = QStringLiteral("Leider nicht geschafft! Bitte neu starten!");

// The deal worked out on its own: the generator's formula and 400 swaps of slots 1..52.
std::array<int, 54> expectedDeal(std::uint32_t seed) {
    // Each call advances the seed modulo 2^32 through unsigned wraparound, then scales n by the
    // new seed over 2^32, giving 0..n-1; from seed 0 the seed becomes 1 and 52 * 1 >> 32 is 0.
    auto random = [&seed](int n) {
        seed = seed * 134775813u + 1u;
        return int((std::uint64_t(n) * seed) >> 32);
    };
    // Index 0 stays 0. Slot 53 keeps the value 53, because every swap uses slots 1..52 only.
    std::array<int, 54> values{};
    for (int slot = 1; slot <= 53; ++slot)
        values[std::size_t(slot)] = slot;
    for (int i = 0; i < 400; ++i) {
        const int a = random(52) + 1;
        const int b = random(52) + 1;
        std::swap(values[std::size_t(a)], values[std::size_t(b)]);
    }
    return values;
}

// Slots 1-3 form the top row, 4-9 the second, 10-18 the third and 19 onward the bottom; for
// example, slot 10 is in row 3.
int rowOf(int slot) {
    return slot <= 3 ? 1 : slot <= 9 ? 2 : slot <= 18 ? 3 : 4;
}

// The full card rectangle at a slot, used to find which cards in the next row it overlaps.
QRect cardRect(const DreipyrGame &game, int slot) {
    return {game.Geometry.slotCorner(slot),
            QSize(DreipyrGeometry::CardWidth, DreipyrGeometry::CardHeight)};
}

// A point on a pyramid card clear of the row below it.
QPoint onCard(const DreipyrGame &game, int slot) {
    return game.Geometry.slotCorner(slot) + QPoint(35, 30);
}

// stockCorner takes the current StockCount, so the point moves with the top stock card as the
// stock shrinks.
QPoint onStock(const DreipyrGame &game) {
    return game.Geometry.stockCorner(game.StockCount) + QPoint(35, 48);
}

// The seed is set before the form is shown; keysPlayAWholeGame relies on the seed deciding the
// deal it plays.
void open(TfrmDreipyramiden &form, std::uint32_t seed = 2016) {
    platform::setRandomSeed(seed);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
}

// The point is in the paint box's own coordinates, as the geometry helpers return them.
void click(TfrmDreipyramiden &form, QPoint point) {
    QTest::mouseClick(form.Paintbox1, Qt::LeftButton, {}, point);
}

// Writes the slot directly and does not repaint; callers call Paintbox1Paint before clicking.
void setCard(DreipyrGame &game, int slot, int value, unsigned char state = CardSlot::FaceUp) {
    game.Slots[slot].Value = value;
    game.Slots[slot].State = state;
}

// Only the state changes; values stay in the removed slots.
void removePyramids(DreipyrGame &game) {
    for (int slot = 1; slot <= DreipyrGame::PyramidSlots; ++slot)
        game.Slots[slot].State = CardSlot::Removed;
}

// The stock down to one card, which turns up a seven; every open table card is a seven too.
void lastStockCardFitsNothing(TfrmDreipyramiden &form) {
    DreipyrGame &game = form.Game;
    // With one card left, the next stock click empties the stock.
    game.StockCount = 1;
    game.Slots[DreipyrGame::WasteSlot].Value = FiveOfDiamonds;
    // Slot 51 is the card turned when a single card remains: the full stock starts at slot 29, and
    // 29 + (23 - 1) = 51.
    game.Slots[51].Value = SevenOfHearts;
    // Sevens never fit sevens, and five-to-seven is two ranks apart, so nothing on the bottom row
    // can be played. Rows above it are left as dealt.
    for (int slot = 19; slot <= 28; ++slot)
        game.Slots[slot].Value = SevenOfSpades;
    form.Paintbox1Paint();
}

// The accessible name of a card place: suit, rank, and whether the card can be played on the
// waste.
const QRegularExpression
    CardName(QStringLiteral("^Karte: (Karo|Herz|Pik|Kreuz) (Ass|[2-9]|10|Bube|Dame|König), "
                            "(spielbar|passt nicht)$"));

// The stock place is recognised by the prefix of its name alone.
bool onStockPlace(QWidget *board) {
    return cursor_reading::focusedName(board).startsWith(QStringLiteral("Stapel: "));
}

} // namespace

using namespace cursor_reading;

class TestDreipyr : public QObject {
    Q_OBJECT
private slots:
    void dealFollowsTheSeed_data() {
        QTest::addColumn<std::uint32_t>("seed");
        // 0 and a value near the top of the 32-bit range cover the wraparound of the generator.
        for (const std::uint32_t seed : {0u, 1u, 2016u, 0xcafef00du})
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
    }
    void dealFollowsTheSeed() {
        QFETCH(std::uint32_t, seed);
        platform::setRandomSeed(seed);
        // A bare game without a form, so nothing but newGame draws from the generator.
        DreipyrGame game(TfrmDreipyramiden::PaintWidth, TfrmDreipyramiden::PaintHeight);
        game.newGame();
        const std::array<int, 54> expected = expectedDeal(seed);
        QList<int> seen;
        for (int slot = 1; slot <= 53; ++slot) {
            QCOMPARE(game.Slots[slot].Value, expected[std::size_t(slot)]);
            const bool up = (slot >= 19 && slot <= 28) || slot == 52;
            // States are compared as raw numbers: 1 for the bottom row and slot 52, 2 for every
            // other slot, slot 53 included.
            QCOMPARE(int(game.Slots[slot].State), up ? 1 : 2);
            // Slot 53 is left out because it holds 53. The 52 others must then be each card
            // exactly once.
            if (slot <= 52)
                seen << game.Slots[slot].Value;
        }
        std::sort(seen.begin(), seen.end());
        QList<int> everyCard;
        for (int value = 1; value <= 52; ++value)
            everyCard << value;
        QCOMPARE(seen, everyCard);
        QCOMPARE(game.StockCount, 23);
        QCOMPARE(game.Score, 0);
        QCOMPARE(game.Runde, 1);
    }

    void neighbours_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<bool>("fits");
        // Ranks are compared modulo 13 and suits are ignored, so king and ace touch and 40 (ace of
        // clubs) fits 26 (king of hearts).
        QTest::newRow("king on ace") << 13 << 1 << true;
        QTest::newRow("ace on king") << 1 << 13 << true;
        QTest::newRow("ace of clubs on king of hearts") << 40 << 26 << true;
        QTest::newRow("seven on seven") << SevenOfDiamonds << SevenOfHearts << false;
        QTest::newRow("eight on seven of spades") << EightOfDiamonds << SevenOfSpades << true;
        QTest::newRow("two ranks apart") << 3 << 5 << false;
        // 50 is 39 + 11, the jack of clubs.
        QTest::newRow("queen on jack of clubs") << 12 << 50 << true;
        QTest::newRow("ace on queen") << 1 << 12 << false;
    }
    void neighbours() {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(bool, fits);
        QCOMPARE(DreipyrGame::neighbours(a, b), fits);
    }

    void eachCardLiesOnTheTwoItOverlaps() {
        const DreipyrGame game(TfrmDreipyramiden::PaintWidth, TfrmDreipyramiden::PaintHeight);
        QCOMPARE(game.Geometry.slotCorner(1), QPoint(153, 30));
        QCOMPARE(game.Geometry.slotCorner(28), QPoint(753, 255));
        QCOMPARE(game.Geometry.slotCorner(52), QPoint(473, 405));
        // The overlap is measured from the drawn rectangles and must match coveredBy. Lower slots
        // are collected in ascending order, so coveredBy must list the smaller slot first.
        for (int upper = 1; upper <= 18; ++upper) {
            QList<int> overlapped;
            for (int lower = 4; lower <= 28; ++lower)
                if (rowOf(lower) == rowOf(upper) + 1 &&
                    cardRect(game, upper).intersects(cardRect(game, lower)))
                    overlapped << lower;
            const std::array<int, 2> covered = DreipyrGame::coveredBy(upper);
            QCOMPARE(overlapped, QList<int>({covered[0], covered[1]}));
        }
        // Bottom-row cards lie on nothing and report two zeros.
        QCOMPARE(DreipyrGame::coveredBy(19), (std::array<int, 2>{0, 0}));
    }

    void uncoveredCardEarnsOnEveryPlay() {
        TfrmDreipyramiden form;
        open(form);
        DreipyrGame &game = form.Game;
        setCard(game, DreipyrGame::WasteSlot, FiveOfDiamonds);
        // Diamonds 6, 7 and 8 each fit the card played before them, starting from the five on the
        // waste.
        setCard(game, 19, 6);
        setCard(game, 20, 7);
        setCard(game, 21, 8);
        setCard(game, 10, 9, CardSlot::FaceDown);
        setCard(game, 11, 10, CardSlot::FaceDown);
        form.Paintbox1Paint();
        const QList<int> plays = {19, 20, 21, 10, 11};
        // 10 a play; 10 for each card lying uncovered: slot 10 from the second play on, slot 11
        // from the third, slot 4 after the fifth.
        const QList<int> scores = {10, 30, 60, 80, 100};
        for (int i = 0; i < plays.size(); ++i) {
            click(form, onCard(game, plays[i]));
            QCOMPARE(int(game.Slots[plays[i]].State), int(CardSlot::Removed));
            QCOMPARE(game.Score, scores[i]);
        }
        // Slot 12 stays face down because a card that was not played still covers it.
        QCOMPARE(int(game.Slots[4].State), int(CardSlot::FaceUp));
        QCOMPARE(int(game.Slots[12].State), int(CardSlot::FaceDown));
        // The waste ends up holding the last card played.
        QCOMPARE(game.Slots[DreipyrGame::WasteSlot].Value, 10);
        QCOMPARE(game.statusText(), QStringLiteral("100 Punkte / Runde 1"));
    }

    void clickCosts_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("stock");
        QTest::addColumn<bool>("repainted");
        // Misses cost 2 and the stock costs 4. Clicking a card that does not fit costs nothing and
        // is not drawn again.
        QTest::newRow("empty table") << "table" << -2 << 23 << false;
        QTest::newRow("waste card") << "waste" << -2 << 23 << false;
        QTest::newRow("face-down card") << "down" << -2 << 23 << false;
        QTest::newRow("stock card") << "stock" << -4 << 22 << true;
        QTest::newRow("stock card under the top one") << "under" << -2 << 23 << false;
        QTest::newRow("card that does not fit") << "nofit" << 0 << 23 << false;
        QTest::newRow("left edge of a card that does not fit") << "edge" << 0 << 23 << false;
        QTest::newRow("just right of the last card") << "right" << -2 << 23 << false;
        QTest::newRow("just below the top stock card") << "belowStock" << -2 << 23 << false;
    }
    void clickCosts() {
        QFETCH(QString, target);
        QFETCH(int, score);
        QFETCH(int, stock);
        QFETCH(bool, repainted);
        TfrmDreipyramiden form;
        open(form);
        DreipyrGame &game = form.Game;
        setCard(game, DreipyrGame::WasteSlot, SevenOfDiamonds);
        setCard(game, 19, SevenOfHearts);
        form.Paintbox1Paint();
        // The picture after the rigged paint; only the stock click should change it.
        const QImage before = form.Paintbox1->shown();
        const int firstStockCard = game.Slots[29].Value;
        // "edge", "right" and "belowStock" lie on or just past a card's border, so they pin down
        // where a hit ends. "under" lies just left of the top stock card.
        const QMap<QString, QPoint> points = {
            {"table", {5, 5}},
            {"waste", game.Geometry.slotCorner(DreipyrGame::WasteSlot) + QPoint(35, 48)},
            {"down", onCard(game, 1)},
            {"stock", onStock(game)},
            {"under", game.Geometry.stockCorner(23) + QPoint(-2, 48)},
            {"nofit", onCard(game, 19)},
            {"edge", game.Geometry.slotCorner(19) + QPoint(0, 95)},
            {"right", game.Geometry.slotCorner(28) + QPoint(71, 50)},
            {"belowStock", game.Geometry.stockCorner(23) + QPoint(35, 96)},
        };
        click(form, points[target]);
        QCOMPARE(game.Score, score);
        QCOMPARE(game.StockCount, stock);
        QCOMPARE(game.Slots[DreipyrGame::WasteSlot].Value,
                 target == "stock" ? firstStockCard : SevenOfDiamonds);
        QCOMPARE(int(game.Slots[19].State), int(CardSlot::FaceUp));
        QCOMPARE(form.Paintbox1->shown() != before, repainted);
        // The status line shows 0 even though Score is -2 or -4 here.
        QCOMPARE(game.statusText(), QStringLiteral("0 Punkte / Runde 1"));
    }

    void topEarns510_data() {
        QTest::addColumn<bool>("otherTopsUncovered");
        QTest::addColumn<int>("score");
        QTest::newRow("other pyramids still whole") << false << 510;
        QTest::newRow("other tops uncovered too") << true << 530;
    }
    void topEarns510() {
        QFETCH(bool, otherTopsUncovered);
        QFETCH(int, score);
        TfrmDreipyramiden form;
        open(form);
        DreipyrGame &game = form.Game;
        // Pyramid one loses everything beneath its top, so slot 1 lies uncovered and can be
        // played.
        for (const int slot : {1, 4, 5, 10, 11, 12, 19, 20, 21})
            game.Slots[slot].State = CardSlot::Removed;
        if (otherTopsUncovered) {
            removePyramids(game);
            setCard(game, 2, 30, CardSlot::FaceDown);
            setCard(game, 3, 31, CardSlot::FaceDown);
        }
        setCard(game, DreipyrGame::WasteSlot, 13);
        setCard(game, 1, 1);
        form.Paintbox1Paint();
        MessageRecorder recorder;
        click(form, onCard(game, 1));
        // 510 for a top; with both other tops lying uncovered afterwards, 510 + 2 × 10 = 530.
        QCOMPARE(game.Score, score);
        // Slot 2 turns face up only when nothing covers it any longer.
        QCOMPARE(int(game.Slots[2].State), otherTopsUncovered ? 1 : 2);
        QCOMPARE(recorder.messages, QStringList());
    }

    void clearedTableEndsTheDeal() {
        TfrmDreipyramiden form;
        open(form);
        DreipyrGame &game = form.Game;
        removePyramids(game);
        // The king of hearts on the waste, and 14 is the ace of hearts, so the last card fits.
        setCard(game, DreipyrGame::WasteSlot, 26);
        setCard(game, 1, 14);
        form.Paintbox1Paint();
        // Set beforehand so the reset of the clock to 0 on the new deal can be seen.
        form.Seconds = 42;
        MessageRecorder recorder;
        click(form, onCard(game, 1));
        // The rest of the stock is lost; the next deal keeps the score.
        QCOMPARE(recorder.messages, QStringList{"Runde 2 starten"});
        QCOMPARE(game.Runde, 2);
        QCOMPARE(game.Score, 510);
        QCOMPARE(game.StockCount, 23);
        QCOMPARE(int(game.Slots[1].State), int(CardSlot::FaceDown));
        // A fresh deal: pyramid tops face down again, bottom row face up.
        QCOMPARE(int(game.Slots[28].State), int(CardSlot::FaceUp));
        QCOMPARE(form.Seconds, 0);
        QVERIFY(form.Timer1->isActive());
        QCOMPARE(game.statusText(), QStringLiteral("510 Punkte / Runde 2"));
        // 510 is below the goal, so the form stays open.
        QCOMPARE(form.modalResult(), int(TTaskForm::mrNone));
    }

    void emptyStockWithAMoveLeftPlaysOn() {
        TfrmDreipyramiden form;
        open(form);
        DreipyrGame &game = form.Game;
        lastStockCardFitsNothing(form);
        // The eight fits the seven of hearts turned last. The twos on slots 20-28 fit neither
        // seven nor eight, so after playing 19 no move is left.
        setCard(game, 19, EightOfDiamonds);
        for (int slot = 20; slot <= 28; ++slot)
            game.Slots[slot].Value = TwoOfSpades;
        form.Paintbox1Paint();
        MessageRecorder recorder;
        click(form, onStock(game));
        QCOMPARE(game.StockCount, 0);
        QCOMPARE(recorder.messages, QStringList());
        // The clock stops as soon as the stock is empty, even though a move is left.
        QVERIFY(!form.Timer1->isActive());
        click(form, onCard(game, 19));
        QCOMPARE(recorder.messages, QStringList{"Runde 2 starten"});
        // 4 for the stock and 10 for the play. Removing 19 earns nothing more, since slot 20 still
        // covers the card above it.
        QCOMPARE(game.Score, -4 + 10);
    }

    void finalMessageOnceAfterTheThirdDeal() {
        TfrmDreipyramiden form;
        open(form);
        DreipyrGame &game = form.Game;
        MessageRecorder recorder;
        for (int deal = 1; deal <= 3; ++deal) {
            QCOMPARE(game.Runde, deal);
            lastStockCardFitsNothing(form);
            click(form, onStock(game));
        }
        QCOMPARE(recorder.messages,
                 QStringList({"Runde 2 starten", "Runde 3 starten", GameOverText}));
        // Three stock clicks at 4 each; the status line still shows 0.
        QCOMPARE(game.Score, -12);
        QCOMPARE(game.statusText(), QStringLiteral("0 Punkte / Runde 3"));
        QVERIFY(!form.Timer1->isActive());
        // Repaints and further clicks show it no more; the table stays.
        form.Paintbox1->repaint();
        form.Paintbox1Paint();
        click(form, {5, 5});
        click(form, onCard(game, 19));
        click(form, game.Geometry.stockCorner(1) + QPoint(35, 48));
        QCOMPARE(recorder.messages.size(), 3);
        QCOMPARE(game.Runde, 3);
        // -12, minus 2 for the click on empty table and 2 for the click where the last stock card
        // lay; the unfitting seven costs nothing.
        QCOMPARE(game.Score, -16);
        QCOMPARE(form.modalResult(), int(TTaskForm::mrNone));
        // "Neues Spiel" starts over with deal 1 and 0 points.
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        QCOMPARE(game.Runde, 1);
        QCOMPARE(game.Score, 0);
        QCOMPARE(game.StockCount, 23);
        QVERIFY(form.Timer1->isActive());
        lastStockCardFitsNothing(form);
        click(form, onStock(game));
        QCOMPARE(recorder.messages.last(), QStringLiteral("Runde 2 starten"));
    }

    void verdictAt5000_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<bool>("clearsTable");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("messages");
        // One play of 10: 4989 ends at 4999 and 4990 at exactly 5000.
        QTest::newRow("4999") << 4989 << false << int(TTaskForm::mrNone) << QStringList();
        QTest::newRow("5000") << 4990 << false << int(TTaskForm::mrOk) << QStringList();
        QTest::newRow("4999 with the table cleared")
            << 4489 << true << int(TTaskForm::mrNone) << QStringList{"Runde 2 starten"};
        // When the goal is reached by clearing the table, the verdict comes instead of the
        // next-deal message.
        QTest::newRow("5000 with the table cleared: no deal message")
            << 4490 << true << int(TTaskForm::mrOk) << QStringList();
    }
    void verdictAt5000() {
        QFETCH(int, before);
        QFETCH(bool, clearsTable);
        QFETCH(int, result);
        QFETCH(QStringList, messages);
        TfrmDreipyramiden form;
        open(form);
        DreipyrGame &game = form.Game;
        // Slot 19 alone uncovers nothing, since slot 20 still covers the card above it, so that
        // play earns exactly 10.
        const int slot = clearsTable ? 1 : 19;
        if (clearsTable)
            removePyramids(game);
        setCard(game, DreipyrGame::WasteSlot, FiveOfDiamonds);
        setCard(game, slot, 6);
        game.Score = before;
        form.Paintbox1Paint();
        MessageRecorder recorder;
        click(form, onCard(game, slot));
        QCOMPARE(form.modalResult(), result);
        QCOMPARE(form.ResultMessage,
                 result == TTaskForm::mrOk ? QStringLiteral("Die Aufgabe ist gelöst!") : QString());
        QCOMPARE(recorder.messages, messages);
    }

    // Two tops left and the stock: turn a card, try one that does not fit, play both tops.
    void keysPlayToTheVerdict() {
        TfrmDreipyramiden form;
        open(form);
        DreipyrGame &game = form.Game;
        removePyramids(game);
        setCard(game, 1, SevenOfDiamonds);
        setCard(game, 2, EightOfSpades);
        setCard(game, DreipyrGame::WasteSlot, FourOfDiamonds);
        // The next stock card: 29 is the top slot of a full stock.
        game.Slots[29].Value = SixOfHearts;
        game.Score = 3994;
        form.Paintbox1Paint();
        MessageRecorder recorder;
        QWidget *board = form.Paintbox1;
        // The board holds the focus from the start, so key presses reach it.
        QCOMPARE(form.focusWidget(), board);
        press(Qt::Key_Down);
        QCOMPARE(focusedName(board), QStringLiteral("Stapel: noch 23 Karten"));
        QCOMPARE(focusedDescription(board),
                 QStringLiteral("Ablage: Karo 4, 3994 Punkte / Runde 1"));
        // The stock costs 4: 3994 becomes 3990, and the six of hearts goes to the waste.
        press(Qt::Key_Space);
        QCOMPARE(focusedName(board), QStringLiteral("Stapel: noch 22 Karten"));
        QCOMPARE(focusedDescription(board),
                 QStringLiteral("Ablage: Herz 6, 3990 Punkte / Runde 1"));
        press(Qt::Key_Up);
        // Up lands on the eight of spades, which is two ranks from the six, so Space on it costs
        // nothing.
        QCOMPARE(focusedName(board), QStringLiteral("Karte: Pik 8, passt nicht"));
        press(Qt::Key_Space);
        QCOMPARE(game.Score, 3990);
        press(Qt::Key_Left);
        QCOMPARE(focusedName(board), QStringLiteral("Karte: Karo 7, spielbar"));
        // 3990 + 510 for the top + 10 for slot 2 lying uncovered = 4510. The seven on the waste
        // now makes the eight playable.
        press(Qt::Key_Space);
        QCOMPARE(focusedName(board), QStringLiteral("Karte: Pik 8, spielbar"));
        QCOMPARE(focusedDescription(board),
                 QStringLiteral("Ablage: Karo 7, 4510 Punkte / Runde 1"));
        QCOMPARE(form.modalResult(), int(TTaskForm::mrNone));
        press(Qt::Key_Space);
        // 4510 + 510 for the last top = 5020, which clears the table and reaches the goal without
        // a deal message.
        QCOMPARE(game.Score, 5020);
        QCOMPARE(form.modalResult(), int(TTaskForm::mrOk));
        QCOMPARE(form.ResultMessage, QStringLiteral("Die Aufgabe ist gelöst!"));
        QVERIFY(recorder.messages.isEmpty());
    }

    // From the first open place to the last: the ten bottom cards, then the stock. Arrows and
    // the click keys on cards that do not fit cost nothing.
    void theCursorStepsOnlyOnOpenPlaces() {
        TfrmDreipyramiden form;
        open(form);
        QWidget *board = form.Paintbox1;
        // Up and then Left move the cursor to the first open place.
        press(Qt::Key_Up);
        press(Qt::Key_Left);
        QStringList names{focusedName(board)};
        // Eleven steps right from the first of eleven places; the second stock entry shows that
        // Right stops at the last place.
        for (int k = 0; k < 11; ++k) {
            press(Qt::Key_Right);
            names << focusedName(board);
        }
        for (int k = 0; k < 10; ++k)
            QVERIFY2(CardName.match(names[k]).hasMatch(), qPrintable(names[k]));
        QCOMPARE(names.mid(10), QStringList({"Stapel: noch 23 Karten", "Stapel: noch 23 Karten"}));
        for (int k = 0; k < 10; ++k) {
            press(Qt::Key_Left);
            // Only cards that do not fit get the click keys, so no card leaves and the places
            // walked back over stay where they were.
            if (!focusedName(board).endsWith(QStringLiteral("passt nicht")))
                continue;
            press(Qt::Key_Space);
            press(Qt::Key_Return);
            press(Qt::Key_Space, Qt::ShiftModifier);
            press(Qt::Key_Menu);
        }
        // Ten steps left from the stock end on the first card again.
        QCOMPARE(focusedName(board), names[0]);
        QCOMPARE(form.Game.Score, 0);
        QCOMPARE(form.Game.StockCount, 23);
    }

    // With the cursor on no open place, the keys that click do nothing: a click there would
    // cost two points.
    void clickKeysWhereNothingIsOpenCostNothing() {
        TfrmDreipyramiden form;
        open(form);
        removePyramids(form.Game);
        form.Paintbox1Paint();
        // With every pyramid slot removed, the cursor stands on no card.
        QCOMPARE(focusedName(form.Paintbox1), QStringLiteral("Karte: keine"));
        press(Qt::Key_Space);
        press(Qt::Key_Enter, Qt::KeypadModifier);
        press(Qt::Key_Space, Qt::ShiftModifier);
        press(Qt::Key_Menu);
        QCOMPARE(form.Game.Score, 0);
        QCOMPARE(form.Game.StockCount, 23);
    }

    // A whole game by keys, the player taking the first card that fits, else the stock, until
    // the verdict or the final message; only the stock costs points.
    void keysPlayAWholeGame_data() {
        QTest::addColumn<std::uint32_t>("seed");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("result");
        QTest::newRow("solved in the third deal")
            << 2u << QStringList{"Runde 2 starten", "Runde 3 starten"} << int(TTaskForm::mrOk);
        QTest::newRow("short of the points after the third deal")
            << 4u << QStringList{"Runde 2 starten", "Runde 3 starten", GameOverText}
            << int(TTaskForm::mrNone);
    }
    void keysPlayAWholeGame() {
        QFETCH(std::uint32_t, seed);
        QFETCH(QStringList, messages);
        QFETCH(int, result);
        // The recorder is created before the form and the deal.
        MessageRecorder recorder;
        TfrmDreipyramiden form;
        open(form, seed);
        QWidget *board = form.Paintbox1;
        while (!recorder.messages.contains(GameOverText) &&
               form.modalResult() == TTaskForm::mrNone) {
            // Thirty steps left is more than the eleven places, so the cursor always starts from
            // the first one.
            for (int k = 0; k < 30; ++k)
                press(Qt::Key_Left);
            while (!focusedName(board).endsWith(QStringLiteral(", spielbar")) &&
                   !onStockPlace(board)) {
                const int at = focusedIndex(board);
                press(Qt::Key_Right);
                // Each Right must move the cursor; otherwise the search would spin at the last
                // place forever.
                QVERIFY2(focusedIndex(board) != at, qPrintable(focusedName(board)));
            }
            const bool stock = onStockPlace(board);
            const int before = form.Game.Score;
            press(Qt::Key_Space);
            if (stock)
                QCOMPARE(form.Game.Score, before - 4);
            else
                QVERIFY(form.Game.Score >= before + 10);
        }
        QCOMPARE(recorder.messages, messages);
        QCOMPARE(form.modalResult(), result);
        QCOMPARE(form.Game.Runde, 3);
        // The verdict comes exactly when the score reaches GoalScore.
        QCOMPARE(form.Game.Score >= DreipyrGame::GoalScore, result == TTaskForm::mrOk);
        QCOMPARE(form.ResultMessage,
                 result == TTaskForm::mrOk ? QStringLiteral("Die Aufgabe ist gelöst!") : QString());
    }

    void newWindowStartsAtDealOne() {
        TfrmDreipyramiden form;
        open(form);
        QCOMPARE(form.Game.Score, 0);
        QCOMPARE(form.Game.Runde, 1);
        QCOMPARE(form.Label4->text(), QStringLiteral("00:00:00"));
        QVERIFY(form.Timer1->isActive());
        QCOMPARE(form.Timer1->interval(), 1000);
        QCOMPARE(form.Timer1->timerType(), Qt::PreciseTimer);
        // Button1 can take neither focus nor the default role, which keeps keyboard focus on the
        // board.
        QVERIFY(!form.Button1->autoDefault());
        QCOMPARE(form.Button1->focusPolicy(), Qt::NoFocus);
        // The status line in navy, centred below the waste card.
        const QImage shown = form.Paintbox1->shown();
        // Scans a band below the waste card for any navy pixel of the status text.
        bool navy = false;
        for (int x = 330; x < 520 && !navy; ++x)
            for (int y = 555; y < 590 && !navy; ++y)
                navy = shown.pixelColor(x, y) == QColor(0, 0, 128);
        QVERIFY(navy);
        // The waste ground is painted silver at its top-left corner.
        QCOMPARE(shown.pixelColor(form.Game.Geometry.wasteGround().topLeft()),
                 QColor(192, 192, 192));
    }

    void clockCountsTheDeal() {
        TfrmDreipyramiden form;
        open(form);
        // One real tick must arrive within two seconds.
        QTRY_COMPARE_WITH_TIMEOUT(form.Label4->text(), QStringLiteral("00:00:01"), 2000);
        // 1 real tick plus 64 direct calls make 65 seconds, shown as 00:01:05.
        for (int tick = 1; tick < 65; ++tick)
            form.Timer1Timer();
        QCOMPARE(form.Label4->text(), QStringLiteral("00:01:05"));
        // "Neues Spiel" restarts the clock with the new deal.
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        QCOMPARE(form.Label4->text(), QStringLiteral("00:00:00"));
        QCOMPARE(form.Seconds, 0);
        form.close();
        // Closing the window counts as cancel and stops the clock.
        QCOMPARE(form.modalResult(), int(TTaskForm::mrCancel));
        QVERIFY(!form.Timer1->isActive());
    }
};

ADVENT_TEST_MAIN(TestDreipyr)
#include "tst_dreipyr.moc"
