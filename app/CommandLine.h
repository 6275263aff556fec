#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The program's own command line, checked before anything needs a display: --help and
// --version print and end the program, Qt's own options pass on to Qt, and anything else is an
// error that ends the program with status 2.
namespace commandline {

// What the command line asks for instead of the calendar: a text and the status to end with.
struct Answer {
    int status = 0;
    QString text;
    bool isError = false;
};

// The answer to the arguments (the program's name comes first); nothing when the calendar
// should start.
std::optional<Answer> answer(const QStringList &arguments);

// Prints the answer to the arguments and gives the exit status; nothing when the calendar
// should start.
std::optional<int> answerBeforeStart(int argc, char **argv);

} // namespace commandline
