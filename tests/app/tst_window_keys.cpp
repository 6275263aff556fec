#include "app/UAdventMain.h"
#include "movers/U_Sokoban.h"
#include "platform/PaintBox.h"
#include "platform/Random.h"
#include "riddles/U_Ostern.h"
#include "tests/support/TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <memory>

// Enter and Space do only what a window's rules give them: with the focus on any control of any
// puzzle window, neither may press a button by accident or change the game.
namespace {

// Doors whose windows are played with the arrow keys: their buttons never take the focus.
const QStringList keyboardDoors = {QStringLiteral("Diamanten"), QStringLiteral("Lager"),
                                   QStringLiteral("Kugel"), QStringLiteral("1024")};

QList<QWidget *> focusableControls(QWidget &window) {
    QList<QWidget *> controls;
    for (QWidget *child : window.findChildren<QWidget *>())
        if (child->isVisible() && child->isEnabled() && child->focusPolicy() != Qt::NoFocus)
            controls << child;
    return controls;
}

// Space presses a focused button or ticks a box; both keys are text in an editable memo, and
// Space is text in an edit. On a board that takes the focus they act on the cursor's cell as a
// click does.
bool keyIsTheControlsOwn(QWidget *control, Qt::Key key) {
    const auto *memo = qobject_cast<QPlainTextEdit *>(control);
    if ((memo && !memo->isReadOnly()) || qobject_cast<platform::PaintBox *>(control))
        return true;
    return key == Qt::Key_Space &&
           (qobject_cast<QAbstractButton *>(control) || qobject_cast<QLineEdit *>(control));
}

bool isTabStop(const QWidget *w) {
    return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
}

// The first control Tab reaches that is not a button; the window itself if there is none.
QWidget *firstNonButtonControl(QWidget &window) {
    for (QWidget *w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain())
        if (isTabStop(w) && !qobject_cast<QAbstractButton *>(w))
            return w;
    return &window;
}

int tabStopsBesides(QWidget &window, const QWidget *control) {
    int count = 0;
    for (QWidget *w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain())
        if (w != control && isTabStop(w))
            ++count;
    return count;
}

QPushButton *buttonCaptioned(QWidget &window, const QString &caption) {
    for (QPushButton *button : window.findChildren<QPushButton *>())
        if (button->text() == caption)
            return button;
    return nullptr;
}

int doorNamed(const QString &name) {
    for (int i = 0; i < int(RaetselDefs().size()); ++i)
        if (RaetselDefs()[i].Name == name)
            return i;
    return -1;
}

QString describe(const TRaetselDef &def, const QWidget *control, const char *key) {
    return QStringLiteral("%1: %2 on %3 \"%4\"")
        .arg(def.Name, QLatin1String(key), QLatin1String(control->metaObject()->className()),
             control->objectName());
}

} // namespace

class TestWindowKeys : public QObject {
    Q_OBJECT
private slots:
    void keysChangeNothingUnbound_data() { addDoorRows(); }

    void keysChangeNothingUnbound() {
        QFETCH(int, door);
        const TRaetselDef &def = RaetselDefs()[door];
        MessageRecorder messages;
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
            const std::unique_ptr<TTaskForm> probe = openDoorWindow(def);
            const int controls = focusableControls(*probe).size();
            for (int i = 0; i < controls; ++i) {
                // A fresh window for every control, so one key's effect cannot hide another's.
                const std::unique_ptr<TTaskForm> form = openDoorWindow(def);
                QWidget *control = focusableControls(*form).at(i);
                if (keyIsTheControlsOwn(control, key))
                    continue;
                control->setFocus();
                const QImage before = form->grab().toImage();
                QTest::keyClick(control, key);
                const char *name = key == Qt::Key_Space ? "Space" : "Enter";
                QVERIFY2(form->modalResult() == TTaskForm::mrNone,
                         qPrintable(describe(def, control, name)));
                QVERIFY2(form->grab().toImage() == before,
                         qPrintable(describe(def, control, name)));
            }
        }
        QVERIFY(messages.messages.isEmpty());
    }

    void keyboardWindowsButtonsTakeNoFocus() {
        for (const TRaetselDef &def : RaetselDefs()) {
            if (!keyboardDoors.contains(def.Name))
                continue;
            const std::unique_ptr<TTaskForm> form = openDoorWindow(def);
            for (const QAbstractButton *button : form->findChildren<QAbstractButton *>())
                QVERIFY2(button->focusPolicy() == Qt::NoFocus,
                         qPrintable(def.Name + ": " + button->text()));
        }
    }

    // Tab passes the focus on from every memo, editable or not, and types nothing into it; in a
    // window where the memo is the only Tab stop, the focus comes round to it again.
    void tabLeavesEveryMemo_data() { addDoorRows(); }
    void tabLeavesEveryMemo() {
        QFETCH(int, door);
        const std::unique_ptr<TTaskForm> form = openDoorWindow(RaetselDefs()[door]);
        const QList<QPlainTextEdit *> memos = form->findChildren<QPlainTextEdit *>();
        if (memos.isEmpty())
            QSKIP("no memo");
        for (QPlainTextEdit *memo : memos) {
            const QString text = memo->toPlainText();
            memo->setFocus();
            QTest::keyClick(memo, Qt::Key_Tab);
            QCOMPARE(memo->hasFocus(), tabStopsBesides(*form, memo) == 0);
            QCOMPARE(memo->toPlainText(), text);
        }
    }

    // "Kalender": Tab from the answer field passes through the memo and on around the window.
    void tabsFromTheAnswerFieldLeaveTheMemoAsItIs() {
        const std::unique_ptr<TTaskForm> form =
            openDoorWindow(RaetselDefs()[doorNamed("Kalender")]);
        auto &kalender = static_cast<TfrmOstern &>(*form);
        const QString text = kalender.Memo1->toPlainText();
        QCOMPARE(form->focusWidget(), kalender.edInput);
        QTest::keyClick(kalender.edInput, Qt::Key_Tab);
        QCOMPARE(form->focusWidget(), kalender.Memo1);
        QTest::keyClick(kalender.Memo1, Qt::Key_Tab);
        QCOMPARE(form->focusWidget(), kalender.edInput);
        for (int i = 0; i < 40; ++i)
            QTest::keyClick(form->focusWidget(), Qt::Key_Tab);
        QCOMPARE(kalender.Memo1->toPlainText(), text);
        QCOMPARE(kalender.edInput->text(), QString());
    }

    // Ctrl+N and Ctrl+Z press their button from a focused control that is not a button.
    void newGameAndTakeBackKeys_data() {
        QTest::addColumn<QString>("door");
        QTest::addColumn<QString>("caption");
        const QString newGame = QStringLiteral("Neues Spiel");
        const QString reset = QStringLiteral("Zurücksetzen");
        const QList<std::pair<const char *, QString>> rows = {
            {"Geschenke", reset},      {"Fillomino", newGame}, {"Marzipan", reset},
            {"Lager", reset},          {"Pyramiden", newGame}, {"Steine", reset},
            {"1024", "Neuer Versuch"}, {"Memory", newGame},    {"Vogelhaus", reset},
            {"Türme", reset},          {"Gitter", newGame},    {"Kugel", reset},
            {"Code", reset},           {"Springer", reset},    {"Sudoku 2D", newGame},
            {"Licht", reset},          {"Zahlen", reset},      {"Weihnachten", "Neu mischen"}};
        for (const auto &[door, caption] : rows)
            QTest::newRow(door) << QString::fromUtf8(door) << caption;
    }
    void newGameAndTakeBackKeys() {
        QFETCH(QString, door);
        QFETCH(QString, caption);
        MessageRecorder messages;
        const std::unique_ptr<TTaskForm> form = openDoorWindow(RaetselDefs()[doorNamed(door)]);
        QPushButton *button = buttonCaptioned(*form, caption);
        QVERIFY(button);
        QWidget *control = firstNonButtonControl(*form);
        control->setFocus();
        QSignalSpy clicks(button, &QAbstractButton::clicked);
        QTest::keyClick(control, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(clicks.size(), 1);
        QTest::keyClick(control, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(form->modalResult(), int(TTaskForm::mrNone));
        QVERIFY(messages.messages.isEmpty());
    }

    // "Lager": Ctrl+Z takes the step back as the button does, and does nothing with no step.
    void ctrlZTakesAStepBack() {
        const std::unique_ptr<TTaskForm> form = openDoorWindow(RaetselDefs()[doorNamed("Lager")]);
        auto &lager = static_cast<TfrmSokoban &>(*form);
        const QImage start = lager.PB1->shown();
        const QPoint elf(lager.Game.PlayerRow, lager.Game.PlayerCol);
        QWidget *control = firstNonButtonControl(*form);
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Up);
        QCOMPARE(QPoint(lager.Game.PlayerRow, lager.Game.PlayerCol), elf + QPoint(-1, 0));
        QTest::keyClick(control, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(QPoint(lager.Game.PlayerRow, lager.Game.PlayerCol), elf);
        QCOMPARE(lager.PB1->shown(), start);
        QVERIFY(!lager.Button1->isEnabled());
        QTest::keyClick(control, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(QPoint(lager.Game.PlayerRow, lager.Game.PlayerCol), elf);
        QVERIFY(control->hasFocus());
    }

    void onlyCheckButtonsAreDefaults() {
        for (const TRaetselDef &def : RaetselDefs()) {
            const std::unique_ptr<TTaskForm> form = openDoorWindow(def);
            for (const QPushButton *button : form->findChildren<QPushButton *>())
                QVERIFY2(!button->autoDefault() || button->isDefault(),
                         qPrintable(def.Name + ": " + button->text()));
        }
    }
};

ADVENT_TEST_MAIN(TestWindowKeys)
#include "tst_window_keys.moc"
