/*
 * Decides from the raw arguments whether the program prints its help, its version or a usage error
 * instead of starting the calendar. answer() walks the arguments after the program's name and
 * returns at the first help or version switch. It steps over Qt's options, and over the value of
 * those that take one. It keeps the first unknown argument as a refusal, which it gives back only
 * after the loop. answerBeforeStart() turns argv into strings, prints the answer's text and hands
 * main() the status to end with.
 */
#include "app/CommandLine.h"

#include "common/AppTitle.h"

#include <array>
#include <cstdio>

namespace commandline {
namespace {

// Status for an unknown argument; help and version end with 0.
constexpr int usageError = 2;

// Qt's own options that take the next argument as their value: the application object's and
// those of the X11 platform plug-in.
constexpr std::array qtOptionsWithValue{
    "platform", "platformpluginpath", "platformtheme", "plugin",      "qwindowgeometry",
    "geometry", "qwindowtitle",       "title",         "qwindowicon", "icon",
    "style",    "stylesheet",         "session",       "display",     "name"};
// Qt's own switches.
constexpr std::array qtSwitches{"reverse", "widgetcount", "testability",
                                "nograb",  "dograb",      "sync"};
// Qt's own options that carry their value after "=".
constexpr std::array qtOptionsWithAssignedValue{"style=", "stylesheet=", "qmljsdebugger="};

// The text --help prints to stdout; %1 takes the application's title.
QString helpText() {
    return QStringLiteral(
               "Aufruf: advent-calendar [OPTION]\n"
               "Öffnet den Adventskalender „%1“: 24 Türchen, hinter jedem ein Rätsel oder Spiel.\n"
               "\n"
               "Optionen:\n"
               "  -h, --help     diese Hilfe zeigen und beenden\n"
               "  -v, --version  die Versionsnummer zeigen und beenden\n"
               "\n"
               "Außerdem gelten die üblichen Optionen von Qt, etwa „-platform offscreen“.\n")
        .arg(applicationTitle());
}

QString versionText() {
    // ADVENT_VERSION is joined to the text as a string literal at compile time, so the build must
    // define it as one.
    return QStringLiteral("advent-calendar " ADVENT_VERSION "\n");
}

// Printed to stderr with status 2; %1 is the argument as given, dashes included.
QString unknownArgumentText(const QString &argument) {
    return QStringLiteral("advent-calendar: unbekanntes Argument „%1“\n"
                          "„advent-calendar --help“ zeigt, was das Programm versteht.\n")
        .arg(argument);
}

// An option's name without its dashes; Qt takes "-name" and "--name" alike. Empty for an
// argument that is no option.
QString optionName(const QString &argument) {
    // "--platform" and "-platform" both give "platform"; "--style=fusion" gives "style=fusion",
    // and a lone "-" gives an empty name.
    if (argument.startsWith(QLatin1String("--")))
        return argument.mid(2);
    if (argument.startsWith(QLatin1Char('-')))
        return argument.mid(1);
    return {};
}

template <std::size_t N>
bool isOneOf(const QString &name, const std::array<const char *, N> &list) {
    // Exact, case-sensitive comparison: "-Platform" counts as unknown.
    for (const char *entry : list)
        if (name == QLatin1String(entry))
            return true;
    return false;
}

template <std::size_t N>
bool startsWithOneOf(const QString &name, const std::array<const char *, N> &list) {
    // A prefix match, so "style=fusion" is accepted through "style=".
    for (const char *entry : list)
        if (name.startsWith(QLatin1String(entry)))
            return true;
    return false;
}

bool isQtOptionWithoutValue(const QString &name) {
    return isOneOf(name, qtSwitches) || startsWithOneOf(name, qtOptionsWithAssignedValue);
}

} // namespace

std::optional<Answer> answer(const QStringList &arguments) {
    std::optional<Answer> refusal;
    // Starts at 1 to skip the program's name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        const QString name = optionName(argument);
        // Compared on the whole argument, not the name, so "-help" or "--h" is an unknown
        // argument.
        if (argument == QLatin1String("-h") || argument == QLatin1String("--help"))
            return Answer{0, helpText(), false};
        if (argument == QLatin1String("-v") || argument == QLatin1String("--version"))
            return Answer{0, versionText(), false};
        // The value is skipped without a look: in "-title --help" the "--help" is the title and no
        // help is printed. Past the value, only the first unknown argument is kept, and the loop
        // goes on so that a later --help or --version still answers first.
        if (isOneOf(name, qtOptionsWithValue))
            ++i;
        else if (!isQtOptionWithoutValue(name) && !refusal)
            refusal = Answer{usageError, unknownArgumentText(argument), true};
    }
    // Empty when every argument after the name belonged to Qt, or there were none.
    return refusal;
}

std::optional<int> answerBeforeStart(int argc, char **argv) {
    QStringList arguments;
    // argv[0] goes in too, because answer() skips index 0.
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const std::optional<Answer> reply = answer(arguments);
    if (!reply)
        return std::nullopt;
    // Errors go to stderr, help and version to stdout, written as UTF-8 for the umlauts and
    // quotation marks.
    std::fputs(reply->text.toUtf8().constData(), reply->isError ? stderr : stdout);
    return reply->status;
}

} // namespace commandline
