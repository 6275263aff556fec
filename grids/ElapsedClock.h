#pragma once

#include <QString>

// The elapsed-time clock beside the "Gitter" and "Fillomino" boards. A new game starts it; the
// window's 200 ms timer shows text() in its label; the solved paint stops the timer and the label
// keeps its last value. Display only: no limit and no effect on the verdict.
// It reads platform::clock, so a test pins the time and moves it by hand.
namespace grids {

class ElapsedClock {
public:
    // Interval of the window's clock timer.
    static constexpr int TickMs = 200;

    // StartTime := now.
    void start();

    // Time since start() as a time of day, "hh:mm:ss" (two-digit hours, minutes and seconds).
    // Taken as a difference of date-time values, so it runs on across midnight.
    QString text() const;

    // The moment of the last start(), as a date-time value in days.
    double StartTime = 0.0;
};

} // namespace grids
