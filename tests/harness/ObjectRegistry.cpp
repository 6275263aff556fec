#include "tests/harness/ObjectRegistry.h"

#include <QThread>
#include <mutex>

QT_BEGIN_NAMESPACE
// The hook table QtCore exports for debugging tools; its layout is versioned and stable.
extern Q_CORE_EXPORT quintptr qtHookData[];
QT_END_NAMESPACE

namespace harness::objects {
namespace {

enum HookIndex : std::size_t { HookDataSize = 1, AddQObject = 3, RemoveQObject = 4 };
using ObjectHook = void (*)(QObject *);

struct Registry {
    // Objects are born and die on worker threads too.
    std::mutex mutex;
    std::unordered_map<QObject *, std::uint64_t> alive;
    std::uint64_t nextSerial = 0;
};

// Never destroyed: Qt's own global objects die after the statics of this file.
Registry &registry() {
    static auto *const instance = new Registry;
    return *instance;
}

ObjectHook previousAdd = nullptr;
ObjectHook previousRemove = nullptr;

void objectAdded(QObject *object) {
    {
        Registry &r = registry();
        const std::lock_guard lock(r.mutex);
        r.alive[object] = r.nextSerial++;
    }
    if (previousAdd)
        previousAdd(object);
}

void objectRemoved(QObject *object) {
    {
        Registry &r = registry();
        const std::lock_guard lock(r.mutex);
        r.alive.erase(object);
    }
    if (previousRemove)
        previousRemove(object);
}

bool installHooks() {
    if (qtHookData[HookDataSize] <= RemoveQObject)
        qFatal("QtCore offers no object hooks");
    previousAdd = reinterpret_cast<ObjectHook>(qtHookData[AddQObject]);
    previousRemove = reinterpret_cast<ObjectHook>(qtHookData[RemoveQObject]);
    qtHookData[AddQObject] = reinterpret_cast<quintptr>(&objectAdded);
    qtHookData[RemoveQObject] = reinterpret_cast<quintptr>(&objectRemoved);
    return true;
}

// Before main, so before the application object exists; for the whole run.
const bool installed = installHooks();

} // namespace

std::uint64_t nextSerial() {
    Registry &r = registry();
    const std::lock_guard lock(r.mutex);
    return r.nextSerial;
}

std::unordered_map<QObject *, std::uint64_t> aliveInThisThread() {
    std::unordered_map<QObject *, std::uint64_t> ours;
    Registry &r = registry();
    const std::lock_guard lock(r.mutex);
    for (const auto &[object, born] : r.alive)
        if (object->thread() == QThread::currentThread())
            ours.emplace(object, born);
    return ours;
}

} // namespace harness::objects
