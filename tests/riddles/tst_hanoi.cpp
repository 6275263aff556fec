#include "common/BoardCursor.h"
#include "platform/PaintBox.h"
#include "riddles/U_Hanoi.h"
#include "tests/support/CursorReading.h"
#include "tests/support/TestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// The 17 moves of the four-peg minimum: three discs to B, three to D over C, three back to D.
const QString Minimum =
    QStringLiteral("AC AD AB DB CB AD AC DC AD CA CD AD BA BC BD CD AD").remove(' ');

// A point between A and B that no peg catches (A reaches to x 242, B starts at 247).
constexpr int GapX = 244;

// The discs of each peg from the bottom up, A to D.
QStringList towers(const HanoiGame &game) {
    QStringList pegs;
    for (int p = 1; p <= HanoiGame::PegCount; ++p) {
        QString discs;
        for (int j = 1; j <= game.Pegs[p].Count; ++j)
            discs += QString::number(game.Pegs[p].Slots[j]);
        pegs << discs;
    }
    return pegs;
}

class Window {
public:
    Window() {
        form.TaskName = QStringLiteral("Türme");
        form.show();
    }
    // Clicks a peg letter, or '-' for the gap, in the upper half of the board where the
    // player aims at the discs.
    void click(QChar peg) {
        const int x = peg == '-' ? GapX : form.Geometry.pegX(peg.unicode() - 'A' + 1);
        QTest::mouseClick(form.PB1, Qt::LeftButton, Qt::NoModifier, QPoint(x, 150));
    }
    void play(const QString &clicks) {
        for (const QChar peg : clicks)
            click(peg);
    }

    // The window in front, as a player has it: the cursor is heard only then.
    void activate() {
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
    }
    void press(int key) { QTest::keyClick(QApplication::focusWidget(), Qt::Key(key)); }
    // Keys by name: a letter A to D, '<' and '>' for Left and Right, ' ' for Space, 'E' Escape.
    void type(const QString &keys) {
        for (const QChar key : keys)
            press(cursor_reading::keyOfScript(key));
    }
    // What a screen reader reads of the board's focused element.
    QString heard() const { return cursor_reading::focusedName(form.PB1); }
    TfrmHanoi form;
};

// The keys that play a list of moves ("AC" moves from A to C): the peg by its letter or by the
// arrows from where the cursor is, Space to pick up and Space to put down.
QString keysFor(const QString &moves, bool byLetter) {
    QString keys;
    QChar at = 'A';
    for (const QChar peg : moves) {
        if (byLetter)
            keys += peg.toLower();
        else
            keys += QString(std::abs(peg.unicode() - at.unicode()), peg > at ? '>' : '<');
        keys += ' ';
        at = peg;
    }
    return keys;
}

} // namespace

class TestHanoi : public QObject {
    Q_OBJECT
private slots:
    void opensWithAllDiscsOnA() {
        Window window;
        TfrmHanoi &form = window.form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Tarvo-Zerarevuvaviziz 2016 - Türme - "));
        QCOMPARE(form.size(), QSize(1008, 388));
        QCOMPARE(form.PB1->geometry(), QRect(193, 0, 815, 388));
        QCOMPARE(towers(form.Game), (QStringList{"123456", "", "", ""}));
        QCOMPARE(form.Label3->text(), QStringLiteral("17"));
        QCOMPARE(form.Label6->text(), QStringLiteral("0"));
        QCOMPARE(form.Label4->text(), QStringLiteral("Gesamtzüge"));
        QVERIFY(!form.Button1->isDefault());
        QVERIFY(!form.Button1->autoDefault());
    }

    void pegCatchRanges_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("peg");
        QTest::newRow("left margin") << 83 << 0;
        QTest::newRow("A's left end") << 84 << 1;
        QTest::newRow("A's rod") << 163 << 1;
        QTest::newRow("A's right end") << 242 << 1;
        QTest::newRow("gap starts") << 243 << 0;
        QTest::newRow("gap ends") << 246 << 0;
        QTest::newRow("B's left end") << 247 << 2;
        QTest::newRow("D's right end") << 731 << 4;
        QTest::newRow("right margin") << 732 << 0;
    }
    void pegCatchRanges() {
        QFETCH(int, x);
        QFETCH(int, peg);
        QCOMPARE(HanoiGeometry(815, 388, 6).pegAt(x), peg);
    }

    // Every first click counts; only a disc put back onto its own peg takes the count back.
    void clicks_data() {
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<int>("moves");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QStringList>("pegs");
        QTest::newRow("a disc picked up") << "A" << 1 << true << QStringList{"123456", "", "", ""};
        QTest::newRow("one move") << "AB" << 1 << false << QStringList{"12345", "6", "", ""};
        QTest::newRow("an empty first peg counts")
            << "B" << 1 << false << QStringList{"123456", "", "", ""};
        QTest::newRow("the same peg takes the count back")
            << "AA" << 0 << false << QStringList{"123456", "", "", ""};
        QTest::newRow("a refused move keeps the count")
            << "ABAB" << 2 << false << QStringList{"12345", "6", "", ""};
        QTest::newRow("a gap before any choice counts and picks up nothing")
            << "-" << 1 << false << QStringList{"123456", "", "", ""};
        QTest::newRow("a gap before any target refuses the move")
            << "A-" << 1 << false << QStringList{"123456", "", "", ""};
        QTest::newRow("gaps reuse the previous choice of their kind")
            << "AD-BD-" << 3 << false << QStringList{"1234", "56", "", ""};
    }
    void clicks() {
        QFETCH(QString, clicks);
        QFETCH(int, moves);
        QFETCH(bool, selected);
        QFETCH(QStringList, pegs);
        Window window;
        window.play(clicks);
        QCOMPARE(towers(window.form.Game), pegs);
        QCOMPARE(window.form.Game.Moves, moves);
        QCOMPARE(window.form.Game.Selected, selected);
        QCOMPARE(window.form.Label6->text(), QString::number(moves));
    }

    // 17 and 18 pick-ups solve the puzzle; from 19 on the player has to start again.
    void solvedWithinEighteen_data() {
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<int>("result");
        QTest::newRow("17, the minimum") << Minimum << int(TTaskForm::mrOk);
        QTest::newRow("18, one empty peg") << "B" + Minimum << int(TTaskForm::mrOk);
        QTest::newRow("18, one refused move") << "ACAC" + Minimum.mid(2) << int(TTaskForm::mrOk);
        QTest::newRow("18, one taken back and one empty peg")
            << "AAB" + Minimum << int(TTaskForm::mrOk);
        QTest::newRow("19") << "BC" + Minimum << int(TTaskForm::mrNone);
    }
    void solvedWithinEighteen() {
        QFETCH(QString, clicks);
        QFETCH(int, result);
        Window window;
        for (int i = 0; i + 1 < clicks.size(); ++i) {
            window.click(clicks[i]);
            QCOMPARE(window.form.modalResult(), int(TTaskForm::mrNone));
        }
        window.click(clicks.back());
        QCOMPARE(towers(window.form.Game), (QStringList{"", "", "", "123456"}));
        QCOMPARE(window.form.modalResult(), result);
        QCOMPARE(window.form.ResultMessage,
                 result == TTaskForm::mrOk
                     ? QStringLiteral("Gratulation. Du hast dem Wichtel geholfen.")
                     : QString());
        QCOMPARE(window.form.isVisible(), result == TTaskForm::mrNone);
    }

    // Only the column matters: any button, from the top of the paint box to its bottom.
    void anyButtonAtAnyHeight() {
        Window window;
        QTest::mouseClick(window.form.PB1, Qt::RightButton, Qt::NoModifier, QPoint(163, 0));
        QTest::mouseClick(window.form.PB1, Qt::MiddleButton, Qt::NoModifier, QPoint(652, 387));
        QCOMPARE(towers(window.form.Game), (QStringList{"12345", "", "", "6"}));
        QCOMPARE(window.form.Game.Moves, 1);
    }

    void resetStartsAgainAndDropsThePickUp() {
        Window window;
        window.play(QStringLiteral("ABA"));
        QVERIFY(window.form.Game.Selected);
        QTest::mouseClick(window.form.Button1, Qt::LeftButton);
        QCOMPARE(towers(window.form.Game), (QStringList{"123456", "", "", ""}));
        QCOMPARE(window.form.Label6->text(), QStringLiteral("0"));
        QVERIFY(!window.form.Game.Selected);
        // The next click is a counted pick-up, not the put-down of a disc held over the reset.
        window.click('A');
        QCOMPARE(window.form.Game.Moves, 1);
        QVERIFY(window.form.Game.Selected);
    }

    void theBoardHasTheFocusAndNamesItsPeg() {
        Window window;
        window.activate();
        QCOMPARE(QApplication::focusWidget(), window.form.PB1);
        QCOMPARE(window.heard(), QStringLiteral("Stab A: 6 Scheiben, oben Scheibe 6"));
        QCOMPARE(window.form.PB1->focusMark(), QRect(84, 146, 159, 171));
        QCOMPARE(window.form.PB1->focusMark(), window.form.Geometry.pegRect(1));
    }

    // Moves first, then keys: what is heard after them.
    void keysAndWhatIsHeard_data() {
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("heard");
        QTest::addColumn<int>("moves");
        QTest::newRow("right") << ""
                               << ">"
                               << "Stab B: leer" << 0;
        QTest::newRow("left stops at A") << ""
                                         << "<<"
                                         << "Stab A: 6 Scheiben, oben Scheibe 6" << 0;
        QTest::newRow("right stops at D") << ""
                                          << ">>>>>"
                                          << "Stab D: leer" << 0;
        QTest::newRow("end and home") << ""
                                      << "Z"
                                      << "Stab D: leer" << 0;
        QTest::newRow("home") << ""
                              << "ZH"
                              << "Stab A: 6 Scheiben, oben Scheibe 6" << 0;
        QTest::newRow("letter c") << ""
                                  << "c"
                                  << "Stab C: leer" << 0;
        QTest::newRow("picked up") << ""
                                   << " "
                                   << "Stab A: 6 Scheiben, oben Scheibe 6, aufgenommen" << 1;
        QTest::newRow("put down on B") << ""
                                       << " > "
                                       << "Stab B: 1 Scheibe, oben Scheibe 6" << 1;
        QTest::newRow("three on B") << "ACADABDBCB"
                                    << "b"
                                    << "Stab B: 3 Scheiben, oben Scheibe 6" << 5;
        QTest::newRow("escape puts back and takes the count back") << "AB"
                                                                   << "a >>E"
                                                                   << "Stab C: leer" << 1;
        QTest::newRow("escape puts back: A again") << "AB"
                                                   << "a E"
                                                   << "Stab A: 5 Scheiben, oben Scheibe 5" << 1;
        QTest::newRow("escape with nothing picked up") << ""
                                                       << "E"
                                                       << "Stab A: 6 Scheiben, oben Scheibe 6" << 0;
        QTest::newRow("a refused move keeps the count") << "AB"
                                                        << "a b "
                                                        << "Stab B: 1 Scheibe, oben Scheibe 6" << 2;
    }
    void keysAndWhatIsHeard() {
        QFETCH(QString, clicks);
        QFETCH(QString, keys);
        QFETCH(QString, heard);
        QFETCH(int, moves);
        Window window;
        window.activate();
        window.play(clicks);
        window.press(Qt::Key_Home);
        window.type(keys);
        QCOMPARE(window.heard(), heard);
        QCOMPARE(window.form.Game.Moves, moves);
        QCOMPARE(window.form.Label6->text(), QString::number(moves));
        QVERIFY(!window.form.Game.Selected || keys.endsWith(' '));
        QVERIFY(window.form.isVisible());
    }

    // Each move of the cursor and each change of its peg is announced with the peg's name.
    void movesAndChangesAreAnnounced() {
        Window window;
        window.activate();
        const QSignalSpy announced(window.form.Cursor, &keyboard::BoardCursor::announced);
        window.type(QStringLiteral(" >d "));
        QStringList names;
        for (const QList<QVariant> &announcement : announced)
            names << announcement.at(0).toString();
        QCOMPARE(names,
                 (QStringList{"Stab A: 6 Scheiben, oben Scheibe 6, aufgenommen", "Stab B: leer",
                              "Stab D: leer", "Stab D: 1 Scheibe, oben Scheibe 6"}));
    }

    void playedByKeysAlone_data() {
        QTest::addColumn<bool>("byLetter");
        QTest::newRow("letters") << true;
        QTest::newRow("arrows") << false;
    }
    void playedByKeysAlone() {
        QFETCH(bool, byLetter);
        Window window;
        window.activate();
        const QString keys = keysFor(Minimum, byLetter);
        window.type(keys.chopped(1));
        QCOMPARE(window.form.modalResult(), int(TTaskForm::mrNone));
        // The last disc is picked up and the cursor stands on D.
        QCOMPARE(towers(window.form.Game), (QStringList{"6", "", "", "12345"}));
        QVERIFY(window.form.Game.Selected);
        QCOMPARE(window.heard(), QStringLiteral("Stab D: 5 Scheiben, oben Scheibe 5"));
        window.press(Qt::Key_Space);
        QCOMPARE(towers(window.form.Game), (QStringList{"", "", "", "123456"}));
        QCOMPARE(window.form.Game.Moves, 17);
        QCOMPARE(window.form.modalResult(), int(TTaskForm::mrOk));
        QCOMPARE(window.form.ResultMessage,
                 QStringLiteral("Gratulation. Du hast dem Wichtel geholfen."));
        QVERIFY(!window.form.isVisible());
    }

    void paintsDiscsAndTheSelectionFrame() {
        Window window;
        const auto shown = [&](int x, int y) { return window.form.PB1->shown().pixelColor(x, y); };
        const QList<QColor> colours = {{224, 224, 31},  {193, 193, 62},  {162, 162, 93},
                                       {131, 131, 124}, {100, 100, 155}, {69, 69, 186}};
        // Disc j lies on level j: rows 268 - 18j .. 268 - 18j + 16; left of the rod at x 159.
        for (int j = 1; j <= 6; ++j)
            QCOMPARE(shown(150, 268 - 18 * j + 8), colours[j - 1]);
        QCOMPARE(shown(163, 155), QColor(128, 192, 192)); // A's rod above the discs
        QCOMPARE(shown(400, 278), QColor(192, 192, 128)); // the base plate
        // The top disc (half-width 32) gets a frame two pixels wide outside its own outline.
        QCOMPARE(shown(130, 168), QColor(Qt::white));
        QCOMPARE(shown(131, 168), QColor(Qt::black));
        window.click('A');
        QCOMPARE(shown(129, 168), QColor(Qt::black));
        QCOMPARE(shown(130, 168), QColor(Qt::black));
        QCOMPARE(shown(128, 168), QColor(Qt::white));
        window.click('C');
        QCOMPARE(shown(130, 168), QColor(Qt::white));
        QCOMPARE(shown(3 * 163 - 10, 268 - 18 + 8), colours[5]); // now at the bottom of C
    }
};

ADVENT_TEST_MAIN(TestHanoi)
#include "tst_hanoi.moc"
