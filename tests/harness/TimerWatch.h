#pragma once

#include <QAbstractEventDispatcher>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace harness {

class QtOwnTimers;

// The timers of this thread registered since it was made: on objects born since, and on objects
// that existed before (the application object, a long-lived helper). What a window left running
// can be found after the window is gone, and a pause knows whether a timer of the window is
// due.
class TimerWatch {
public:
    // Qt's own timers are not watched.
    explicit TimerWatch(const QtOwnTimers &qtOwn);

    // Those timers still running, described with their object's class, name, parent and
    // interval.
    QStringList runningTimers() const;

    // Milliseconds until the soonest of those timers is due; none if none runs.
    std::optional<int> msUntilNextTimer() const;

private:
    struct Running {
        QObject *object;
        QAbstractEventDispatcher::TimerInfo timer;
        bool bornBefore;
    };

    std::vector<Running> registeredSince() const;

    const QtOwnTimers &qtOwn_;
    std::uint64_t firstSerial_;
    std::set<std::pair<const QObject *, int>> runningBefore_;
};

} // namespace harness
