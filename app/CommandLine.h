#pragma once

#include <QStringList>
#include <optional>

// The program's own command line: --help and --version print and end the program; any other
// argument left after Qt took its own options is an error.
namespace commandline {

// Answers --help or --version without opening a display; the exit status, or nothing to go on.
std::optional<int> answerInformationRequest(int argc, char **argv);

// Rejects the arguments Qt did not take (the program's name comes first); the exit status, or
// nothing to go on.
std::optional<int> rejectUnknownArguments(const QStringList &arguments);

} // namespace commandline
