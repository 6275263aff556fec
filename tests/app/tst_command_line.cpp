/*
 * Tests the calendar's command line in two ways: by starting the built executable as a child
 * process and reading its exit status and output, and by calling commandline::answer directly.
 * withoutDisplay builds an environment whose display cannot be reached and whose config home is a
 * temporary directory. run starts the program with that environment and gathers status, standard
 * output and standard error into an Outcome. Each _data slot feeds option spellings or argument
 * lists to the test of the same name, and each row runs once.
 */
#include "app/CommandLine.h"
#include "tests/support/TestSupport.h"

#include <QProcess>
#include <QTemporaryDir>

// The command line: information requests and unknown arguments answer without a display, and
// Qt's own options still start the calendar.
class TestCommandLine : public QObject {
    Q_OBJECT

    struct Outcome {
        // Stays -1 when the program times out or ends abnormally, so such a run never matches an
        // expected exit code.
        int status = -1;
        QString out;
        QString err;
    };

    // Gives the launched programs a config directory of their own through XDG_CONFIG_HOME, so they
    // do not read the user's settings.
    QTemporaryDir home_;

    // A display that cannot be reached: only a program that opens no window can succeed.
    QProcessEnvironment withoutDisplay() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Pins Qt to X11 and points it at display :99999, so any attempt to open a window fails
        // and the program ends with an error instead of showing one.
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
        // After 20 seconds the program is given up on and a default Outcome is returned: status -1
        // with empty texts.
        if (!program.waitForFinished(20000))
            return {};
        // An exit code read after a crash carries no meaning, so -1 is reported in its place.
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
        // ADVENT_VERSION is a string literal, so the compiler joins it into the expected line, for
        // example "advent-calendar 1.2\n" for version 1.2.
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

    // No display at all: the refusal comes before Qt would look for one.
    void unknownArgumentIsRefusedWithoutADisplay_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("refused");
        QTest::newRow("option") << QStringList{"--bogus"} << "--bogus";
        QTest::newRow("after a Qt option")
            << QStringList{"-platform", "offscreen", "--farbe"} << "--farbe";
    }
    void unknownArgumentIsRefusedWithoutADisplay() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, refused);
        QProcessEnvironment environment = withoutDisplay();
        // Removing the platform choice as well leaves Qt nothing to start on, so exit status 2 and
        // the German message show that the refusal comes before Qt starts.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        const Outcome outcome = run(arguments, environment);
        QCOMPARE(outcome.status, 2);
        QVERIFY(outcome.out.isEmpty());
        QCOMPARE(outcome.err, QStringLiteral("advent-calendar: unbekanntes Argument „%1“\n"
                                             "„advent-calendar --help“ zeigt, was das Programm "
                                             "versteht.\n")
                                  .arg(refused));
    }

    // Which arguments start the calendar (empty), and which one is refused first.
    void argumentsAreSortedBeforeStart_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("refused");
        // An empty refused text marks a row whose arguments should start the calendar.
        const auto row = [](const char *name, const QStringList &arguments, const char *refused) {
            QTest::newRow(name) << arguments << QString::fromUtf8(refused);
        };
        row("none", {}, "");
        row("platform", {"-platform", "offscreen"}, "");
        row("platform, two dashes", {"--platform", "offscreen"}, "");
        // The word after -qwindowtitle is taken as its value, even though it looks like an option.
        row("value looks like an option", {"-qwindowtitle", "--farbe"}, "");
        row("X11 display and name", {"-display", ":1", "-name", "advent"}, "");
        row("switches", {"-reverse", "--widgetcount", "-sync"}, "");
        row("assigned values", {"-style=Fusion", "-qmljsdebugger=port:1"}, "");
        row("style with value", {"-style", "Fusion", "-stylesheet", "a.qss"}, "");
        // A Qt option whose value is missing at the end is still passed on rather than refused.
        row("value last", {"-platform"}, "");
        row("word", {"kalender"}, "kalender");
        row("lone dash", {"-"}, "-");
        row("two dashes", {"--"}, "--");
        // -platform does not take its value after an equals sign, unlike -style and -qmljsdebugger
        // in the rows above.
        row("platform with equals sign", {"-platform=offscreen"}, "-platform=offscreen");
        row("first of two", {"-x", "-y"}, "-x");
        // Only one value follows -platform, so the second offscreen is refused.
        row("after a value", {"-platform", "offscreen", "offscreen"}, "offscreen");
    }
    void argumentsAreSortedBeforeStart() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, refused);
        const std::optional<commandline::Answer> answer =
            commandline::answer(QStringList{"advent-calendar"} + arguments);
        // answer returns a value only when the program should print something and end; nullopt
        // means the calendar starts.
        QCOMPARE(answer.has_value(), !refused.isEmpty());
        if (!answer)
            return;
        QCOMPARE(answer->status, 2);
        QVERIFY(answer->isError);
        QVERIFY(answer->text.startsWith(
            QStringLiteral("advent-calendar: unbekanntes Argument „%1“\n").arg(refused)));
    }

    // -h is answered with status 0 even though the unknown --farbe comes before it.
    void helpWinsOverAnUnknownArgument() {
        const std::optional<commandline::Answer> answer =
            commandline::answer({"advent-calendar", "--farbe", "-h"});
        QVERIFY(answer);
        QCOMPARE(answer->status, 0);
        QVERIFY(!answer->isError);
        QVERIFY(answer->text.startsWith(QStringLiteral("Aufruf: advent-calendar [OPTION]\n")));
    }

    void qtOptionsStartTheCalendar() {
        QProcess program;
        program.setProcessEnvironment(withoutDisplay());
        program.start(QStringLiteral(ADVENT_EXECUTABLE),
                      {QStringLiteral("-platform"), QStringLiteral("offscreen")});
        QVERIFY(program.waitForStarted());
        // Passes only if the program is still running after 3 seconds, since the offscreen
        // platform needs no display; if it ends early, its standard error becomes the failure
        // message.
        QVERIFY2(!program.waitForFinished(3000), program.readAllStandardError().constData());
        // Killing the program and then waiting for it keeps it from outliving the test.
        program.kill();
        program.waitForFinished();
    }
};

ADVENT_TEST_MAIN(TestCommandLine)
#include "tst_command_line.moc"
