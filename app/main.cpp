/*
 * Answers command-line requests before Qt starts, starts the background decode early, then creates
 * the application and runs the calendar.
 */
#include "app/CommandLine.h"
#include "app/StartUp.h"
#include "platform/Application.h"

int main(int argc, char **argv) {
    if (const std::optional<int> status = commandline::answerBeforeStart(argc, argv))
        return *status;
    // Before the application object, so that the decode overlaps Qt's start-up.
    preloadCalendarBackground();
    platform::Application app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(ADVENT_APP_ID));
    return runCalendar();
}
