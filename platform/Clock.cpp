/*
 * Converts between QDateTime and a day count stored as a double, with whole days counted from
 * 1899-12-30 and the fraction the local time of day. It also supplies the current moment, a
 * millisecond tick and a performance counter. These can be frozen with setFixed() and moved
 * forward with advanceMs(), all through one shared State.
 */
#include "platform/Clock.h"

#include <QElapsedTimer>
#include <QTime>
#include <chrono>
#include <cmath>

namespace platform::clock {
namespace {

// Day 0. For example, 1900-01-01 at noon gives 2.5.
const QDate epochDate(1899, 12, 30);
constexpr double msPerDay = 86400000.0;

struct State {
    bool fixed = false;
    QDateTime fixedMoment;
    std::int64_t fixedTick = 0;
    QElapsedTimer sinceStart;
};

State &state() {
    // Created on first use, so tickCount() counts from the first call into this file.
    static State s = [] {
        State fresh;
        fresh.sinceStart.start();
        return fresh;
    }();
    return s;
}

} // namespace

double fromDateTime(const QDateTime &moment) {
    const QDateTime local = moment.toLocalTime();
    return static_cast<double>(epochDate.daysTo(local.date())) +
           local.time().msecsSinceStartOfDay() / msPerDay;
}

QDateTime toDateTime(double days) {
    const double whole = std::floor(days);
    const auto ms = static_cast<qint64>(std::llround((days - whole) * msPerDay));
    // The fraction is the wall-clock time of day: counted from midnight it would be an hour off
    // on the days the clocks change.
    const QDate date = epochDate.addDays(static_cast<qint64>(whole) + ms / qint64(msPerDay));
    // Rounding can reach a whole day (a fraction of 0.9999999999). The division then carries it
    // into the date, and the remainder gives midnight.
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(ms % qint64(msPerDay))));
}

double now() {
    const State &s = state();
    return fromDateTime(s.fixed ? s.fixedMoment : QDateTime::currentDateTime());
}

std::int64_t tickCount() {
    const State &s = state();
    return s.fixed ? s.fixedTick : s.sinceStart.elapsed();
}

std::int64_t performanceCounter() {
    // A fixed clock gives the fixed tick scaled by 1,000,000 per millisecond.
    if (state().fixed)
        return state().fixedTick * 1000000;
    return std::chrono::steady_clock::now().time_since_epoch().count();
}

QString formatTime(double days) {
    return toDateTime(days).time().toString("hh:mm:ss");
}

void setFixed(const QDateTime &moment) {
    State &s = state();
    s.fixed = true;
    // fixedTick is not reset, so ticks go on from where earlier advances left them.
    s.fixedMoment = moment;
}

void advanceMs(std::int64_t ms) {
    State &s = state();
    s.fixedMoment = s.fixedMoment.addMSecs(ms);
    s.fixedTick += ms;
}

void useSystemClock() {
    // The fixed moment and tick are kept for a later setFixed().
    state().fixed = false;
}

bool isFixed() {
    return state().fixed;
}

} // namespace platform::clock
