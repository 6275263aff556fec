#pragma once

#include <QObject>
#include <QStringList>
#include <unordered_set>

namespace harness {

// Records every QObject created while it lives and forgets each one that is destroyed, so that
// what a window left behind can be examined after the window is gone. Uses the object hooks
// QtCore exports for debugging tools: no public interface sees every object of the process.
// One at a time.
class BirthWatch {
public:
    BirthWatch();
    ~BirthWatch();
    BirthWatch(const BirthWatch &) = delete;
    BirthWatch &operator=(const BirthWatch &) = delete;

    // The objects of this thread born since and still alive that have a timer registered with
    // the event loop, described with their class, name, parent and interval.
    QStringList runningTimers() const;

private:
    std::unordered_set<QObject *> objects_;
};

} // namespace harness
