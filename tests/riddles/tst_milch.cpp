/*
 * Drives the milk-jug riddle form through its six pour buttons, its reset button and direct
 * Umfuellen calls, then checks the jug contents in Kanne, the painted picture and the verdict. The
 * tables fix the rules a pour keeps: it moves as much as fits, it stops when the source is empty
 * or the target is full, and the total stays at 13. A pour that leaves 4 in a jug ends the riddle
 * with mrOk and hides the form, so the pour helper stops clicking once the window is gone. Each
 * test builds its own form, so no state carries over between tests.
 */
#include "riddles/U_Milch.h"
#include "tests/support/TestSupport.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace {

using Litres = std::array<int, 3>;

// Maps button numbers 1 to 6 onto Button1 to Button6, in the order A→B, A→C, B→A, B→C, C→A, C→B
// that windowLayout checks. The number must lie in 1..6 because it indexes the array directly.
QPushButton *pourButton(TfrmMilch &form, int number) {
    const std::array<QPushButton *, 6> buttons = {form.Button1, form.Button2, form.Button3,
                                                  form.Button4, form.Button5, form.Button6};
    return buttons[number - 1];
}

// Presses the pour buttons (1..6) in order, as long as the window stays open.
void pour(TfrmMilch &form, const QList<int> &buttons) {
    for (int number : buttons) {
        // Solving hides the form, so any numbers left in the list are dropped rather than clicked
        // on a hidden window.
        if (!form.isVisible())
            return;
        QTest::mouseClick(pourButton(form, number), Qt::LeftButton);
    }
}

// The top row of a jug's red content on the shown picture, or -1 for an empty jug.
int contentTop(const TfrmMilch &form, int jugLeft) {
    // Scans the column 75 pixels right of the jug's left edge from the top down, so the first pure
    // red pixel is the surface of the content. contentsArePainted expects that row at 299 - 15 ×
    // litres.
    const QImage &shown = form.PaintBox1->shown();
    for (int y = 0; y < shown.height(); ++y)
        if (shown.pixel(jugLeft + 75, y) == qRgb(255, 0, 0))
            return y;
    return -1;
}

} // namespace

class MilchTest : public QObject {
    Q_OBJECT
private slots:
    // The title ends in " - " after TaskName, and the paint box and the panel split the 610-pixel
    // height into 393 and 217 rows.
    void windowLayout() {
        TfrmMilch form;
        form.TaskName = "Marzipan";
        form.show();
        QCOMPARE(form.windowTitle(), QStringLiteral("Tarvo-Zerarevuvaviziz 2016 - Marzipan - "));
        QCOMPARE(form.size(), QSize(714, 610));
        QCOMPARE(form.PaintBox1->geometry(), QRect(0, 0, 714, 393));
        QCOMPARE(form.Panel1->geometry(), QRect(0, 393, 714, 217));
        const QStringList captions = {"Von A nach B", "Von A nach C", "Von B nach A",
                                      "Von B nach C", "Von C nach A", "Von C nach B"};
        for (int number = 1; number <= 6; ++number)
            QCOMPARE(pourButton(form, number)->text(), captions[number - 1]);
        QCOMPARE(form.Button7->text(), QStringLiteral("Zurücksetzen"));
        // The intro text in Memo1 has exactly five lines when split at newlines.
        QCOMPARE(form.Memo1->toPlainText().split('\n').size(), 5);
    }

    // Enter must not pour, because no push button is default or auto-default, so Return leaves the
    // start state 13, 0, 0. Space on the focused Button1 pours A into B: B fills at 8 and A keeps
    // 5.
    void enterPressesNoButton() {
        TfrmMilch form;
        form.show();
        for (QPushButton *button : form.findChildren<QPushButton *>())
            QVERIFY(!button->isDefault() && !button->autoDefault());
        form.Button1->setFocus();
        QTest::keyClick(&form, Qt::Key_Return);
        QCOMPARE(form.Kanne, (Litres{13, 0, 0}));
        QTest::keyClick(form.Button1, Qt::Key_Space); // a focused button is pressed by Space
        QCOMPARE(form.Kanne, (Litres{5, 8, 0}));
    }

    // Each row gives button numbers and the contents expected afterwards. For the first row: A to
    // C gives 8, 0, 5, C to B gives 8, 5, 0, and A to C again gives 3, 5, 5. Pours from an empty
    // jug or into a full jug leave Kanne unchanged.
    void pours_data() {
        QTest::addColumn<QList<int>>("buttons");
        QTest::addColumn<Litres>("litres");
        QTest::newRow("A to C, C to B, A to C") << QList<int>{2, 6, 2} << Litres{3, 5, 5};
        QTest::newRow("C to A while A is full") << QList<int>{5} << Litres{13, 0, 0};
        QTest::newRow("from an empty jug") << QList<int>{3, 4, 6} << Litres{13, 0, 0};
        QTest::newRow("into a full jug") << QList<int>{1, 2, 4, 1} << Litres{0, 8, 5};
        QTest::newRow("back and forth") << QList<int>{1, 3, 2, 5} << Litres{13, 0, 0};
        // Traced: A to B gives 5, 8, 0; B to C moves only the 5 that fit, giving 5, 3, 5; C to A
        // gives 10, 3, 0; B to C gives 10, 0, 3.
        QTest::newRow("B runs over into C") << QList<int>{1, 4, 5, 4} << Litres{10, 0, 3};
    }
    void pours() {
        QFETCH(QList<int>, buttons);
        QFETCH(Litres, litres);
        TfrmMilch form;
        form.show();
        pour(form, buttons);
        QCOMPARE(form.Kanne, litres);
        QVERIFY(form.isVisible());
        // No row reaches 4 in any jug, so the window stays open and modalResult stays mrNone.
        QCOMPARE(form.modalResult(), int(TTaskForm::mrNone));
    }

    // Breadth-first search: seen holds every state found so far and waiting holds the states whose
    // six pours are still to try. A state is queued only when insert succeeds, so the loop ends
    // once no pour gives a new state.
    void noChocolateIsLostOrMade() {
        // Every state the six pours can reach from the start, one pour at a time.
        TfrmMilch form;
        std::set<Litres> seen{{13, 0, 0}};
        QList<Litres> waiting{{13, 0, 0}};
        while (!waiting.isEmpty()) {
            const Litres state = waiting.takeFirst();
            // The six source and target index pairs follow the order of Button1 to Button6.
            for (const auto &[s, t] : {std::pair{0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}}) {
                // Kanne is set back to the dequeued state before every pour, so all six pours
                // start from the same state, not from the previous result.
                form.Kanne = state;
                form.Umfuellen(s, t);
                QCOMPARE(std::accumulate(form.Kanne.begin(), form.Kanne.end(), 0), 13);
                for (int jug = 0; jug < 3; ++jug)
                    QVERIFY(form.Kanne[jug] >= 0 && form.Kanne[jug] <= TfrmMilch::Capacity[jug]);
                // A pour may end only when the source is empty or the target is full. If both jugs
                // still had milk and room, Umfuellen would have stopped too early.
                QVERIFY(form.Kanne[s] == 0 || form.Kanne[t] == TfrmMilch::Capacity[t]);
                if (seen.insert(form.Kanne).second)
                    waiting << form.Kanne;
            }
        }
        // Each jug can hold 4 in some reachable state, so the riddle can be won in any of the
        // three jugs.
        for (int jug = 0; jug < 3; ++jug)
            QVERIFY(std::any_of(seen.begin(), seen.end(),
                                [jug](const Litres &state) { return state[jug] == 4; }));
    }

    void solved_data() {
        QTest::addColumn<QList<int>>("buttons");
        QTest::addColumn<Litres>("litres");
        // Traced after each pour: 8,0,5 / 8,5,0 / 3,5,5 / 3,8,2 / 11,0,2 / 11,2,0 / 6,2,5 / 6,7,0
        // / 1,7,5. The last C to B then fills B and leaves 4 in C, giving 1, 8, 4.
        QTest::newRow("4 in C") << QList<int>{2, 6, 2, 6, 3, 6, 2, 6, 2, 6} << Litres{1, 8, 4};
        QTest::newRow("4 in A") << QList<int>{1, 4, 5, 4, 1, 4, 5, 4, 5, 4, 1} << Litres{4, 8, 1};
    }
    void solved() {
        QFETCH(QList<int>, buttons);
        QFETCH(Litres, litres);
        TfrmMilch form;
        form.show();
        // Every pour but the last must leave the window open, which shows the verdict comes from
        // the final pour alone.
        pour(form, buttons.first(buttons.size() - 1));
        QVERIFY(form.isVisible());
        pour(form, {buttons.last()});
        QCOMPARE(form.Kanne, litres);
        QCOMPARE(form.modalResult(), int(TTaskForm::mrOk));
        QCOMPARE(form.ResultMessage, QStringLiteral("Die Aufgabe ist gelöst!"));
        QVERIFY(!form.isVisible());
    }

    void fourInBSolvesToo() {
        // B never holds 4 before A or C does, so the test starts from a made-up state.
        TfrmMilch form;
        form.show();
        // Kanne is set directly, and 9 + 1 + 3 keeps the total of 13. C to B moves all 3 litres
        // because B has room for 7, which leaves 4 in B.
        form.Kanne = {9, 1, 3};
        pour(form, {6});
        QCOMPARE(form.Kanne, (Litres{9, 4, 0}));
        QCOMPARE(form.modalResult(), int(TTaskForm::mrOk));
        QCOMPARE(form.ResultMessage, QStringLiteral("Die Aufgabe ist gelöst!"));
    }

    void contentsArePainted() {
        TfrmMilch form;
        form.show();
        // The surface lies 15 pixels per litre above row 299, so 13 litres start at row 104. The
        // empty B shows no red at all.
        QCOMPARE(contentTop(form, 80), 299 - 15 * 13);
        QCOMPARE(contentTop(form, 280), -1);
        pour(form, {1, 4});
        QCOMPARE(form.Kanne, (Litres{5, 3, 5}));
        QCOMPARE(contentTop(form, 80), 299 - 15 * 5);
        QCOMPARE(contentTop(form, 280), 299 - 15 * 3);
        QCOMPARE(contentTop(form, 480), 299 - 15 * 5);
        // Column 355 is 75 pixels into the middle jug, whose red fills down to row 298. Row 299
        // and column 280 belong to the jug's black outline.
        const QImage &shown = form.PaintBox1->shown();
        QCOMPARE(shown.pixel(355, 298), qRgb(255, 0, 0)); // the content reaches the bottom
        QCOMPARE(shown.pixel(355, 299), qRgb(0, 0, 0));   // the jug's bottom edge
        QCOMPARE(shown.pixel(280, 200), qRgb(0, 0, 0));   // the jug's left side
    }

    // Reset restores 13, 0, 0 in Kanne and in the picture, where C held 5 and now shows no red.
    // The window stays open.
    void resetStartsAgain() {
        TfrmMilch form;
        form.show();
        pour(form, {2, 6, 2});
        QTest::mouseClick(form.Button7, Qt::LeftButton);
        QCOMPARE(form.Kanne, (Litres{13, 0, 0}));
        QCOMPARE(contentTop(form, 480), -1);
        QVERIFY(form.isVisible());
    }

    // Closing through the close box gives mrCancel and leaves ResultMessage empty, unlike a solve.
    void closeBoxGivesNoVerdict() {
        TfrmMilch form;
        form.show();
        pour(form, {2, 6, 2});
        form.close();
        QCOMPARE(form.result(), int(TTaskForm::mrCancel));
        QVERIFY(form.ResultMessage.isEmpty());
    }
};

ADVENT_TEST_MAIN(MilchTest)
#include "tst_milch.moc"
