#include "app/StartUp.h"
#include "common/USettings.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>

class StartUpTest : public QObject {
    Q_OBJECT
private slots:
    // The calendar started here reads the settings of the test's own configuration folder,
    // never those of whoever runs the tests.
    void theSettingsComeFromTheTestsOwnFolder() {
        const QString own = qEnvironmentVariable("XDG_CONFIG_HOME");
        QVERIFY(QDir(own).isAbsolute());
        QVERIFY(QDir(own).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
        QCOMPARE(TAppSettings().FileName,
                 QDir(own).filePath(QStringLiteral("Dovevadavudedidaredi.ini")));
    }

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

    // The icon comes once the calendar has painted; the calendar is closed when it has it, or
    // after five seconds without.
    void theCalendarGetsItsIconAndRunsUntilItsWindowCloses() {
        QElapsedTimer running;
        running.start();
        QTimer closer;
        connect(&closer, &QTimer::timeout, [&running] {
            if (QApplication::windowIcon().isNull() && running.elapsed() < 5000)
                return;
            for (QWidget *window : QApplication::topLevelWidgets())
                if (window->isVisible())
                    window->close();
        });
        closer.start(10);
        QCOMPARE(runCalendar(), 0);
        QVERIFY(!QApplication::windowIcon().isNull());
    }
};

ADVENT_TEST_MAIN(StartUpTest)
#include "tst_startup.moc"
