/*
 * Finds the timers of the calling thread that were started after a watch was made. The constructor
 * records the next object serial and the id of every timer already running on live objects.
 * registeredSince walks the live objects again and keeps every timer on an object born since, plus
 * any new id on an older object, except those QtOwnTimers claims. runningTimers describes that
 * list, and msUntilNextTimer takes its soonest due time.
 */
#include "tests/harness/TimerWatch.h"

#include "tests/harness/ObjectRegistry.h"
#include "tests/harness/QtOwnTimers.h"

#include <algorithm>

namespace harness {
namespace {

QAbstractEventDispatcher &dispatcher() {
    return *QAbstractEventDispatcher::instance();
}

// An unnamed QTimer with no parent, born before and firing every 50 ms, reads: QTimer "" (parent
// none, existed before the window) every 50 ms.
QString describe(const QObject &object, const QAbstractEventDispatcher::TimerInfo &timer,
                 bool bornBefore) {
    const QObject *parent = object.parent();
    return QStringLiteral("%1 \"%2\" (parent %3%4) every %5 ms")
        .arg(QLatin1String(object.metaObject()->className()), object.objectName(),
             parent ? QLatin1String(parent->metaObject()->className()) : QLatin1String("none"),
             bornBefore ? QLatin1String(", existed before the window") : QLatin1String())
        .arg(timer.interval);
}

} // namespace

TimerWatch::TimerWatch(const QtOwnTimers &qtOwn)
    : qtOwn_(qtOwn), firstSerial_(objects::nextSerial()) {
    for (const auto &[object, born] : objects::aliveInThisThread())
        for (const auto &timer : dispatcher().registeredTimers(object))
            runningBefore_.emplace(object, timer.timerId);
}

QStringList TimerWatch::runningTimers() const {
    QStringList running;
    for (const Running &entry : registeredSince())
        running << describe(*entry.object, entry.timer, entry.bornBefore);
    return running;
}

std::optional<int> TimerWatch::msUntilNextTimer() const {
    std::optional<int> soonest;
    for (const Running &entry : registeredSince()) {
        // A negative answer from the dispatcher counts as due now.
        const int due = std::max(0, dispatcher().remainingTime(entry.timer.timerId));
        if (!soonest || due < *soonest)
            soonest = due;
    }
    return soonest;
}

std::vector<TimerWatch::Running> TimerWatch::registeredSince() const {
    std::vector<Running> found;
    for (const auto &[object, born] : objects::aliveInThisThread()) {
        // Timer id 5 running on the application object at construction is skipped, but a new id 9
        // on it is kept.
        const bool bornBefore = born < firstSerial_;
        for (const auto &timer : dispatcher().registeredTimers(object))
            if ((!bornBefore || !runningBefore_.count({object, timer.timerId})) &&
                !qtOwn_.owns(*object, timer.interval))
                found.push_back({object, timer, bornBefore});
    }
    return found;
}

} // namespace harness
