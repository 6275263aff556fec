/*
 * Tracks which QObjects are alive, by placing its own callbacks in QtCore's exported hook table
 * for object creation and destruction and chaining to whatever callbacks were there before. The
 * constructor installs the callbacks and the destructor puts the old ones back. While the hooks
 * are active, the callbacks add and remove objects in the instance's set, guarded by a mutex
 * because objects can be created on any thread. runningTimers takes the current thread's objects
 * under the lock, then asks the current thread's event dispatcher for their timers.
 */
#include "tests/harness/BirthWatch.h"

#include <QAbstractEventDispatcher>
#include <QThread>
#include <mutex>
#include <stdexcept>
#include <vector>

QT_BEGIN_NAMESPACE
// The hook table QtCore exports for debugging tools; its layout is versioned and stable.
extern Q_CORE_EXPORT quintptr qtHookData[];
QT_END_NAMESPACE

namespace harness {
namespace {

// Slot indices into qtHookData: entry 1 holds the table's size, and entries 3 and 4 hold the add
// and remove callbacks.
enum HookIndex : std::size_t { HookDataSize = 1, AddQObject = 3, RemoveQObject = 4 };
using ObjectHook = void (*)(QObject *);

// Objects may be created on worker threads too.
std::mutex watchMutex;
// Points at the live instance's set; the hooks are only installed while it is non-null.
std::unordered_set<QObject *> *watched = nullptr;
ObjectHook previousAdd = nullptr;
ObjectHook previousRemove = nullptr;

void objectAdded(QObject *object) {
    {
        const std::lock_guard lock(watchMutex);
        watched->insert(object);
    }
    // Chaining keeps any hook installed earlier working.
    if (previousAdd)
        previousAdd(object);
}

void objectRemoved(QObject *object) {
    {
        const std::lock_guard lock(watchMutex);
        watched->erase(object);
    }
    if (previousRemove)
        previousRemove(object);
}

// Produces text such as: QTimer "tick" (parent QLabel) every 200 ms.
QString describe(const QObject &object, const QAbstractEventDispatcher::TimerInfo &timer) {
    const QObject *parent = object.parent();
    return QStringLiteral("%1 \"%2\" (parent %3) every %4 ms")
        .arg(QLatin1String(object.metaObject()->className()), object.objectName(),
             parent ? QLatin1String(parent->metaObject()->className()) : QLatin1String("none"))
        .arg(timer.interval);
}

} // namespace

BirthWatch::BirthWatch() {
    // The table must reach past index 4, or the remove slot does not exist.
    if (qtHookData[HookDataSize] <= RemoveQObject)
        throw std::runtime_error("QtCore offers no object hooks");
    const std::lock_guard lock(watchMutex);
    watched = &objects_;
    previousAdd = reinterpret_cast<ObjectHook>(qtHookData[AddQObject]);
    previousRemove = reinterpret_cast<ObjectHook>(qtHookData[RemoveQObject]);
    qtHookData[AddQObject] = reinterpret_cast<quintptr>(&objectAdded);
    qtHookData[RemoveQObject] = reinterpret_cast<quintptr>(&objectRemoved);
}

BirthWatch::~BirthWatch() {
    const std::lock_guard lock(watchMutex);
    // Restores the callbacks found at construction.
    qtHookData[AddQObject] = reinterpret_cast<quintptr>(previousAdd);
    qtHookData[RemoveQObject] = reinterpret_cast<quintptr>(previousRemove);
    watched = nullptr;
}

QStringList BirthWatch::runningTimers() const {
    std::vector<QObject *> ours;
    {
        const std::lock_guard lock(watchMutex);
        // The current thread's dispatcher only knows that thread's timers, so objects living
        // elsewhere are skipped. Copying them out also keeps the mutex free while the dispatcher
        // is queried.
        for (QObject *object : objects_)
            if (object->thread() == QThread::currentThread())
                ours.push_back(object);
    }
    QStringList running;
    const QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    for (QObject *object : ours)
        for (const auto &timer : dispatcher->registeredTimers(object))
            running << describe(*object, timer);
    return running;
}

} // namespace harness
