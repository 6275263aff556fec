/*
 * Checks that parts::readWithMeaning changes only the accessible name of the label it is given.
 * Each test builds a window with labels and reads names through
 * QAccessible::queryAccessibleInterface, as a screen reader would. The label's role, its parent
 * and the order of the window's children are checked alongside the spoken name.
 */
#include "common/ValueLabel.h"
#include "tests/support/TestSupport.h"

#include <QAccessible>
#include <QLabel>
#include <QWidget>

// A value label is heard with its meaning, and keeps its place in the window's tree.
namespace {

// Queries the interface afresh on every call, so each check sees the name a screen reader would
// get at that moment.
QString nameOf(QObject *object) {
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

} // namespace

class TestValueLabel : public QObject {
    Q_OBJECT
private slots:
    // The name follows later setText calls. With the text cleared it is the meaning alone, with no
    // colon, and the role stays StaticText.
    void readsTheMeaningBeforeTheValue() {
        QWidget window;
        QLabel value(QStringLiteral("12"), &window);
        parts::readWithMeaning(value, QStringLiteral("Punktestand"));
        QCOMPARE(nameOf(&value), QStringLiteral("Punktestand: 12"));
        value.setText(QStringLiteral("1024"));
        QCOMPARE(nameOf(&value), QStringLiteral("Punktestand: 1024"));
        value.clear();
        QCOMPARE(nameOf(&value), QStringLiteral("Punktestand"));
        QCOMPARE(QAccessible::queryAccessibleInterface(&value)->role(), QAccessible::StaticText);
    }

    // A screen reader that listens while the window is built has asked for the label before its
    // meaning was given.
    void aLabelAlreadyAskedForIsReadWithItsMeaning() {
        QWidget window;
        QLabel value(QStringLiteral("00:00:00"), &window);
        // This query creates the interface before readWithMeaning runs, so the later call must
        // reach an interface that already exists.
        QCOMPARE(nameOf(&value), QStringLiteral("00:00:00"));
        parts::readWithMeaning(value, parts::ClockMeaning);
        QCOMPARE(nameOf(&value), QStringLiteral("Spielzeit: 00:00:00"));
    }

    void theWindowsTreeHoldsTheLabel() {
        QWidget window;
        QLabel caption(QStringLiteral("Züge"), &window);
        QLabel value(QStringLiteral("3"), &window);
        parts::readWithMeaning(value, caption.text());
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&window);
        QStringList names;
        for (int i = 0; i < face->childCount(); ++i)
            names << face->child(i)->text(QAccessible::Name);
        // The caption keeps its plain text and comes first. The value label stays a direct child
        // of the window.
        QCOMPARE(names, (QStringList{"Züge", "Züge: 3"}));
        QCOMPARE(QAccessible::queryAccessibleInterface(&value)->parent()->object(), &window);
    }

    // A label never passed to readWithMeaning reads only its own text.
    void otherLabelsReadTheirText() {
        QWidget window;
        QLabel plain(QStringLiteral("noch 144 Spielsteine"), &window);
        QCOMPARE(nameOf(&plain), QStringLiteral("noch 144 Spielsteine"));
    }
};

ADVENT_TEST_MAIN(TestValueLabel)
#include "tst_value_label.moc"
