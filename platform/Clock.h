#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>

// The clock every puzzle reads. Tests can pin it to a moment and move it by hand, so a
// countdown or an elapsed-time display is tested without waiting.
namespace platform::clock {

// Now as the classic date-time value: days since 1899-12-30, the time of day as the fraction.
double now();

// Milliseconds since an arbitrary start; goes up monotonically.
std::int64_t tickCount();

// A high-resolution counter (nanoseconds); seeds the random generator.
std::int64_t performanceCounter();

// Converts between the date-time value and Qt's type (local time).
double fromDateTime(const QDateTime &moment);
QDateTime toDateTime(double days);

// Formats the time of day of a date-time value as "hh:nn:ss" (hours 00..23).
QString formatTime(double days);

// Test control: freeze the clock at a moment, then move it forward by hand.
void setFixed(const QDateTime &moment);
void advanceMs(std::int64_t ms);
void useSystemClock();
bool isFixed();

} // namespace platform::clock
