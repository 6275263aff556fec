#include "tests/support/TestSupport.h"

#include <QProcess>
#include <QTemporaryDir>

// The command line of the real executable: information requests answer without a display, an
// unknown argument is refused, and Qt's own options still start the calendar.
class TestCommandLine : public QObject {
    Q_OBJECT

    struct Outcome {
        int status = -1;
        QString out;
        QString err;
    };

    QTemporaryDir home_;

    // A display that cannot be reached: only a program that opens no window can succeed.
    QProcessEnvironment withoutDisplay() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":99999"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.path());
        return environment;
    }

    Outcome run(const QStringList &arguments, const QProcessEnvironment &environment) const {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(ADVENT_EXECUTABLE), arguments);
        if (!program.waitForFinished(20000))
            return {};
        return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
                QString::fromUtf8(program.readAllStandardOutput()),
                QString::fromUtf8(program.readAllStandardError())};
    }

private slots:
    void versionPrintsAndEnds_data() {
        QTest::addColumn<QString>("option");
        QTest::newRow("long") << QStringLiteral("--version");
        QTest::newRow("short") << QStringLiteral("-v");
    }
    void versionPrintsAndEnds() {
        QFETCH(QString, option);
        const Outcome outcome = run({option}, withoutDisplay());
        QCOMPARE(outcome.status, 0);
        QCOMPARE(outcome.out, QStringLiteral("advent-calendar " ADVENT_VERSION "\n"));
        QVERIFY(outcome.err.isEmpty());
    }

    void helpPrintsGermanUsageAndEnds_data() {
        QTest::addColumn<QString>("option");
        QTest::newRow("long") << QStringLiteral("--help");
        QTest::newRow("short") << QStringLiteral("-h");
    }
    void helpPrintsGermanUsageAndEnds() {
        QFETCH(QString, option);
        const Outcome outcome = run({option}, withoutDisplay());
        QCOMPARE(outcome.status, 0);
        QVERIFY(outcome.out.startsWith(QStringLiteral("Aufruf: advent-calendar [OPTION]\n")));
        QVERIFY(outcome.out.contains(QStringLiteral("--version  die Versionsnummer zeigen")));
        QVERIFY(outcome.err.isEmpty());
    }

    void unknownArgumentIsRefusedWithStatusTwo() {
        QProcessEnvironment environment = withoutDisplay();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        const Outcome outcome = run({QStringLiteral("--farbe")}, environment);
        QCOMPARE(outcome.status, 2);
        QVERIFY(outcome.out.isEmpty());
        QVERIFY(outcome.err.contains(
            QStringLiteral("advent-calendar: unbekanntes Argument „--farbe“\n")));
    }

    void qtOptionsStartTheCalendar() {
        QProcess program;
        program.setProcessEnvironment(withoutDisplay());
        program.start(QStringLiteral(ADVENT_EXECUTABLE),
                      {QStringLiteral("-platform"), QStringLiteral("offscreen")});
        QVERIFY(program.waitForStarted());
        QVERIFY2(!program.waitForFinished(3000), program.readAllStandardError().constData());
        program.kill();
        program.waitForFinished();
    }
};

ADVENT_TEST_MAIN(TestCommandLine)
#include "tst_command_line.moc"
