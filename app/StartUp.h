#pragma once

#include <QString>
#include <QStringList>

// The program's window icons, the small one first.
inline const QStringList calendarIcons{QStringLiteral("advent_icon48"),
                                       QStringLiteral("advent_icon")};

// The program after the application object exists: server connection and settings, the calendar
// and the hidden notice window, then the message loop until the calendar closes.
// An error on the way (a missing or undecodable picture or icon) shows the toolkit's error box
// and gives status 1 instead of ending the program uncaught.
int runCalendar(const QStringList &iconNames = calendarIcons);

// The calendar's background and icons start decoding on worker threads. main() calls it before
// the application object, so that they decode while Qt starts; the calendar calls it again,
// which keeps the decodes already running.
void preloadCalendarPictures(const QStringList &iconNames = calendarIcons);

// Work a door would otherwise do on its click, done by the calendar once it shows: the page of
// "Kalender" decodes on a worker thread, Qt loads its image plugins (it asks them all about the
// first picture it reads), and the memory of a first opening is faulted in on a worker.
void prepareDoors();
