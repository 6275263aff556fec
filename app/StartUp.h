#pragma once

#include <QString>
#include <QStringList>

// The program's window icons, the small one first.
inline const QStringList calendarIcons{QStringLiteral("advent_icon48"),
                                       QStringLiteral("advent_icon")};

// The program after the application object exists: server connection and settings, the calendar
// and the hidden notice window, then the message loop until the calendar closes. Once the
// calendar has painted, it gets its window icon and prepares the doors.
// An error on the way (a missing or undecodable picture or icon) shows the toolkit's error box
// and gives status 1 instead of ending the program uncaught.
int runCalendar(const QStringList &iconNames = calendarIcons);

// The calendar's background starts decoding on a worker thread. main() calls it before the
// application object, so that it decodes while Qt starts; the calendar calls it again, which
// keeps the decode already running.
void preloadCalendarBackground();

// Work a door would otherwise do on its click, done by the calendar once it shows: the page of
// "Kalender" decodes on a worker thread, Qt loads its image plugins (it asks them all about the
// first picture it reads), and the memory of a first opening is faulted in on a worker.
void prepareDoors();
