/*
 * Tests the chocolate-machine riddle. The chocolate namespace describes funnels, kobold gates and
 * pipes, machineGivesChocolate evaluates a filling, and TfrmSchokolade lets the player choose Gift
 * or Schokolade for each funnel with radio buttons before handing in. A filling is an int with one
 * bit per funnel, A at bit 0, and the tests walk all FillingCount fillings to check that only
 * AcceptedFilling gives chocolate, both in the model and in the form's verdict. Further tests
 * check the kobold wiring and the layout, and that handing in waits until every funnel has a
 * choice. They also check that Return hands in only once and that closing the window gives no
 * verdict.
 */
#include "assets/art/ChocolateCircuit.h"
#include "riddles/U_Schokolade.h"
#include "tests/support/TestSupport.h"

#include <QSet>

namespace {

// B, C and E take chocolate, A and D poison.
constexpr int AcceptedFilling = 0b10110;

const QString ChocolateText = QStringLiteral("Die Maschine stellt leckere Schokolade her!");
const QString PoisonText = QStringLiteral("Die Maschine produziert Gift!");

// Builds a readable name such as "A Gift, B Schokolade, …" for a filling, used both as failure
// text and as data-row names.
QString describe(int filling) {
    QStringList funnels;
    for (int f = 0; f < chocolate::FunnelCount; ++f)
        funnels << QString(QChar('A' + f)) +
                       (chocolate::isChocolate(filling, f) ? " Schokolade" : " Gift");
    return funnels.join(", ");
}

// Clicks the funnel's button as a player does.
void choose(TfrmSchokolade &form, int funnel, bool chocolateIn) {
    // FunnelChoice pairs the Gift and Schokolade radio buttons of one funnel. The press lands 6
    // pixels from the button's left edge at half its height.
    const TfrmSchokolade::FunnelChoice choice = form.funnels()[funnel];
    QRadioButton *button = chocolateIn ? choice.schokolade : choice.gift;
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// Chooses every funnel in order, which is what enables the hand-in button.
void fill(TfrmSchokolade &form, int filling) {
    for (int f = 0; f < chocolate::FunnelCount; ++f)
        choose(form, f, chocolate::isChocolate(filling, f));
}

// Every funnel and every kobold feeds exactly one pipe, the outlet included.
QList<int> outflowsPerSource() {
    // The first FunnelCount slots count funnel outputs and the following slots count kobold
    // outputs, offset by FunnelCount. Pipes of any other source are not counted.
    QList<int> outflows(chocolate::FunnelCount + int(chocolate::Kobolds.size()), 0);
    const auto count = [&](const chocolate::Pipe &pipe) {
        if (pipe.source == chocolate::Source::Funnel)
            ++outflows[pipe.index];
        else if (pipe.source == chocolate::Source::Kobold)
            ++outflows[chocolate::FunnelCount + pipe.index];
    };
    // Each kobold has a left and a right input pipe, and the outlet is one more pipe, so each
    // source is counted once for every pipe it feeds.
    for (const chocolate::KoboldAt &gate : chocolate::Kobolds) {
        count(gate.left);
        count(gate.right);
    }
    count(chocolate::Outlet);
    return outflows;
}

} // namespace

class SchokoladeTest : public QObject {
    Q_OBJECT
private slots:
    // Checks the model alone for every filling, naming the filling when one fails.
    void machineGivesChocolateForOneFillingOnly() {
        for (int filling = 0; filling < chocolate::FillingCount; ++filling)
            QVERIFY2(chocolate::machineGivesChocolate(filling) == (filling == AcceptedFilling),
                     qPrintable(describe(filling)));
    }

    void machineIsWiredAsTheTaskSays() {
        // The machine needs at least six kobolds in exactly three colours. A blue kobold is the
        // only kind with no right input, and every kobold has a left input.
        QVERIFY(chocolate::Kobolds.size() >= 6);
        QSet<chocolate::Kobold> colours;
        for (std::size_t k = 0; k < chocolate::Kobolds.size(); ++k) {
            const chocolate::KoboldAt &gate = chocolate::Kobolds[k];
            colours.insert(gate.colour);
            const bool blue = gate.colour == chocolate::Kobold::Blue;
            QCOMPARE(gate.right.source == chocolate::Source::None, blue);
            QVERIFY(gate.left.source != chocolate::Source::None);
            // Kobold inputs may come only from kobolds with a lower index. Evaluating Kobolds in
            // index order therefore finds every input already computed, and the wiring cannot
            // loop.
            for (const chocolate::Pipe &pipe : {gate.left, gate.right})
                if (pipe.source == chocolate::Source::Kobold)
                    QVERIFY(pipe.index < int(k)); // the machine runs downwards
        }
        QCOMPARE(colours.size(), 3);
        // The outlet is fed by a kobold, and the final comparison demands that each funnel and
        // kobold output feeds exactly one pipe, so no output is dropped or used twice.
        QCOMPARE(chocolate::Outlet.source, chocolate::Source::Kobold);
        QCOMPARE(outflowsPerSource(),
                 QList<int>(chocolate::FunnelCount + int(chocolate::Kobolds.size()), 1));
    }

    void windowLayout() {
        TfrmSchokolade form;
        form.TaskName = "Schokolade";
        form.show();
        QCOMPARE(form.windowTitle(), QStringLiteral("Tarvo-Zerarevuvaviziz 2016 - Schokolade - "));
        QCOMPARE(form.size(), QSize(862, 535));
        QCOMPARE(form.Image1->geometry(), QRect(8, 16, 423, 509));
        QCOMPARE(form.Image1->pixmap().size(), QSize(423, 509));
        QCOMPARE(form.Memo1->geometry(), QRect(440, 16, 409, 329));
        QVERIFY(form.Memo1->isReadOnly());
        QCOMPARE(form.Memo1->toPlainText().split('\n').size(), 20);
        const QList<QFrame *> panels = {form.Panel1, form.Panel2, form.Panel3, form.Panel4,
                                        form.Panel5};
        // The list is in funnel order, not name order, so Label2 comes first because it must read
        // "Trichter A".
        const QList<QLabel *> labels = {form.Label2, form.Label1, form.Label3, form.Label4,
                                        form.Label5};
        for (int f = 0; f < chocolate::FunnelCount; ++f) {
            // Funnel rows are 24 pixels apart, from row 360 down to row 456 for the fifth funnel.
            QCOMPARE(panels[f]->geometry(), QRect(440, 360 + 24 * f, 289, 24));
            QCOMPARE(labels[f]->text(), QStringLiteral("Trichter ") + QChar('A' + f));
            const TfrmSchokolade::FunnelChoice choice = form.funnels()[f];
            QCOMPARE(choice.gift->geometry(), QRect(96, 0, 57, 17));
            QCOMPARE(choice.schokolade->geometry(), QRect(160, 0, 113, 17));
            QCOMPARE(choice.gift->text(), QStringLiteral("Gift"));
            QCOMPARE(choice.schokolade->text(), QStringLiteral("Schokolade"));
            // No radio button starts checked, so the player must choose every funnel.
            QVERIFY(!choice.gift->isChecked() && !choice.schokolade->isChecked());
        }
        QCOMPARE(form.btnSolve->geometry(), QRect(704, 496, 137, 25));
        QCOMPARE(form.btnSolve->text(), QStringLiteral("Lösung abgeben"));
        // btnSolve is the default button, so Return hands in, but it starts disabled.
        QVERIFY(form.btnSolve->isDefault());
        QVERIFY(!form.btnSolve->isEnabled());
    }

    void solveNeedsAllFiveFunnels_data() {
        QTest::addColumn<int>("lastFunnel");
        for (int f = 0; f < chocolate::FunnelCount; ++f)
            QTest::newRow(qPrintable(QStringLiteral("Trichter ") + QChar('A' + f))) << f;
    }
    // For each left-out funnel, the other funnels are each chosen twice, because switching within
    // a funnel must not count as a new funnel. The button stays disabled and Return does nothing
    // until the last funnel gets either choice; after that the button stays enabled.
    void solveNeedsAllFiveFunnels() {
        QFETCH(int, lastFunnel);
        TfrmSchokolade form;
        form.show();
        for (int f = 0; f < chocolate::FunnelCount; ++f) {
            if (f == lastFunnel)
                continue;
            choose(form, f, true);
            choose(form, f, false); // a change within a funnel is no new funnel
        }
        QVERIFY(!form.btnSolve->isEnabled());
        QTest::keyClick(&form, Qt::Key_Return); // nothing to hand in yet
        QVERIFY(form.isVisible());
        choose(form, lastFunnel, false);
        QVERIFY(form.btnSolve->isEnabled());
        choose(form, lastFunnel, true);
        QVERIFY(form.btnSolve->isEnabled());
    }

    void verdictFollowsTheMachine_data() {
        QTest::addColumn<int>("filling");
        for (int filling = 0; filling < chocolate::FillingCount; ++filling)
            QTest::newRow(qPrintable(describe(filling))) << filling;
    }
    // The model is checked first, then the form. A right filling gives mrOk and the chocolate
    // text, any other filling gives mrAbort and the poison text, and the window closes either way.
    void verdictFollowsTheMachine() {
        QFETCH(int, filling);
        const bool right = filling == AcceptedFilling;
        QCOMPARE(chocolate::machineGivesChocolate(filling), right);
        TfrmSchokolade form;
        form.show();
        fill(form, filling);
        QTest::mouseClick(form.btnSolve, Qt::LeftButton);
        QCOMPARE(form.result(), right ? int(TTaskForm::mrOk) : int(TTaskForm::mrAbort));
        QCOMPARE(form.ResultMessage, right ? ChocolateText : PoisonText);
        QVERIFY(!form.isVisible());
    }

    void enterHandsInOnce() {
        TfrmSchokolade form;
        form.show();
        fill(form, AcceptedFilling ^ 0b00001); // A takes chocolate too
        // Return hands in through the default button, and a later click on btnSolve must not
        // change the result.
        QTest::keyClick(&form, Qt::Key_Return);
        QCOMPARE(form.result(), int(TTaskForm::mrAbort));
        QCOMPARE(form.ResultMessage, PoisonText);
        QTest::mouseClick(form.btnSolve, Qt::LeftButton); // a late click changes nothing
        QCOMPARE(form.result(), int(TTaskForm::mrAbort));
    }

    // Closing after a right filling that was never handed in gives mrCancel and no message.
    void closeBoxGivesNoVerdict() {
        TfrmSchokolade form;
        form.show();
        fill(form, AcceptedFilling);
        form.close();
        QCOMPARE(form.result(), int(TTaskForm::mrCancel));
        QVERIFY(form.ResultMessage.isEmpty());
    }
};

ADVENT_TEST_MAIN(SchokoladeTest)
#include "tst_schokolade.moc"
