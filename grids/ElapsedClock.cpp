/*
 * Records the start moment and formats the time elapsed since then as the clock label's text.
 */
#include "grids/ElapsedClock.h"

#include "platform/Clock.h"

namespace grids {

void ElapsedClock::start() {
    StartTime = platform::clock::now();
}

QString ElapsedClock::text() const {
    return platform::clock::formatTime(platform::clock::now() - StartTime);
}

} // namespace grids
