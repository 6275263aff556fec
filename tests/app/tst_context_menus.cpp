#include "app/UAdventMain.h"
#include "platform/Random.h"
#include "tests/support/TestSupport.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <memory>

// A right click opens a menu only where the player edits text, and that menu is Qt's German
// edit menu; nowhere does a puzzle window offer Qt's "What's This?".
namespace {

bool isEdit(const QWidget *widget) {
    for (; widget; widget = widget->parentWidget())
        if (qobject_cast<const QLineEdit *>(widget) ||
            qobject_cast<const QPlainTextEdit *>(widget) ||
            qobject_cast<const QTextEdit *>(widget) ||
            qobject_cast<const QAbstractSpinBox *>(widget))
            return true;
    return false;
}

QString withoutMnemonic(QString text) {
    return text.remove('&').section('\t', 0, 0);
}

// The texts of the menu a right click at the point opens, empty when none opens. The press
// goes through the window as the platform delivers it, so Qt turns it into a context menu
// event; a menu that runs its own loop is read and closed from inside that loop.
QStringList menuOfRightClick(TTaskForm &form, QPoint point) {
    QStringList texts;
    bool seen = false;
    QTimer::singleShot(0, &form, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        seen = true;
        for (const QAction *action : menu->actions())
            if (!action->isSeparator())
                texts << withoutMnemonic(action->text());
        menu->close();
    });
    QTest::mousePress(form.windowHandle(), Qt::RightButton, {}, point);
    QCoreApplication::processEvents();
    QTest::mouseRelease(form.windowHandle(), Qt::RightButton, {}, point);
    return seen ? texts : QStringList{};
}

QString describe(const TRaetselDef &def, const QWidget *target, const QStringList &menu) {
    return QStringLiteral("%1: %2 \"%3\" offers [%4]")
        .arg(def.Name, QLatin1String(target->metaObject()->className()), target->objectName(),
             menu.join(QStringLiteral(", ")));
}

} // namespace

class TestContextMenus : public QObject {
    Q_OBJECT
private slots:
    void rightClickOffersOnlyTheEditMenu_data() { addDoorRows(); }

    // At the centre of the window and of every visible control in it.
    void rightClickOffersOnlyTheEditMenu() {
        QFETCH(int, door);
        const TRaetselDef &def = RaetselDefs()[door];
        MessageRecorder messages;
        const std::unique_ptr<TTaskForm> form = openDoorWindow(def);
        QList<QPoint> points{form->rect().center()};
        for (const QWidget *child : form->findChildren<QWidget *>())
            if (child->isVisible() && !child->isWindow())
                points << child->mapTo(form.get(), child->rect().center());
        for (const QPoint point : points) {
            QWidget *target = form->childAt(point);
            target = target ? target : form.get();
            const QStringList menu = menuOfRightClick(*form, point);
            if (isEdit(target))
                QVERIFY2(menu.contains(QStringLiteral("Alles auswählen")),
                         qPrintable(describe(def, target, menu)));
            else
                QVERIFY2(menu.isEmpty(), qPrintable(describe(def, target, menu)));
        }
    }
};

ADVENT_TEST_MAIN(TestContextMenus)
#include "tst_context_menus.moc"
