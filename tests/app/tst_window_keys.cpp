#include "app/UAdventMain.h"
#include "platform/PaintBox.h"
#include "platform/Random.h"
#include "tests/support/TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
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
