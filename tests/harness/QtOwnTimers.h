#pragma once

#include <QObject>
#include <set>

namespace harness {

// The timers Qt keeps of its own, whichever window made them start: the flush timers of its
// process-wide pixmap and font caches, and the tooltip timers on the application object.
class QtOwnTimers {
public:
    // Before the first window: makes the pixmap cache start its timer to find it.
    QtOwnTimers();

    bool owns(const QObject &object, int interval) const;

private:
    std::set<const QObject *> caches_;
};

} // namespace harness
