#include "app/CommandLine.h"

#include "common/AppTitle.h"

#include <QString>
#include <cstdio>
#include <cstring>

namespace commandline {
namespace {

constexpr int usageError = 2;

void print(std::FILE *stream, const QString &text) {
    std::fputs(text.toUtf8().constData(), stream);
}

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
    return QStringLiteral("advent-calendar " ADVENT_VERSION "\n");
}

bool isOption(const char *argument, const char *shortForm, const char *longForm) {
    return std::strcmp(argument, shortForm) == 0 || std::strcmp(argument, longForm) == 0;
}

} // namespace

std::optional<int> answerInformationRequest(int argc, char **argv) {
    for (int i = 1; i < argc; ++i) {
        if (isOption(argv[i], "-h", "--help")) {
            print(stdout, helpText());
            return 0;
        }
        if (isOption(argv[i], "-v", "--version")) {
            print(stdout, versionText());
            return 0;
        }
    }
    return std::nullopt;
}

std::optional<int> rejectUnknownArguments(const QStringList &arguments) {
    if (arguments.size() <= 1)
        return std::nullopt;
    print(stderr, QStringLiteral("advent-calendar: unbekanntes Argument „%1“\n"
                                 "„advent-calendar --help“ zeigt, was das Programm versteht.\n")
                      .arg(arguments.at(1)));
    return usageError;
}

} // namespace commandline
