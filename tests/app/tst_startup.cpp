#include "app/StartUp.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QTimer>

class StartUpTest : public QObject {
    Q_OBJECT
private slots:
    void aBrokenIconIsShownAndEndsWithStatusOne_data() {
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("error");
        QTest::newRow("missing") << "fehlendes_symbol"
                                 << "Ressource fehlendes_symbol wurde nicht gefunden";
        QTest::newRow("not a picture") << "akari"
                                       << "Ungültiges Bild: akari";
    }

    void aBrokenIconIsShownAndEndsWithStatusOne() {
        QFETCH(QString, icon);
        QFETCH(QString, error);
        const MessageRecorder recorder;
        QCOMPARE(runCalendar({QStringLiteral("advent_icon48"), icon}), 1);
        QCOMPARE(recorder.messages, QStringList{error});
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void theCalendarRunsUntilItsWindowCloses() {
        QTimer::singleShot(0, [] {
            for (QWidget *window : QApplication::topLevelWidgets())
                if (window->isVisible())
                    window->close();
        });
        QCOMPARE(runCalendar(), 0);
        QVERIFY(!QApplication::windowIcon().isNull());
    }
};

ADVENT_TEST_MAIN(StartUpTest)
#include "tst_startup.moc"
