// Memory benchmark: opens and closes every door's window many times in one process, as the
// calendar does (create, exec, first paint, close, FormDestroy, delete), and reports how the
// resident memory and the heap in use grow per cycle (one cycle opens every door once).
// Usage: bench_door_cycles [cycles]   (default 100)
#include "app/UAdventMain.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"

#include <QPixmapCache>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <memory>
#include <unistd.h>

namespace {

struct Memory {
    double residentKb = 0;
    double heapKb = 0;
};

Memory measure() {
    long pages = 0;
    long resident = 0;
    if (std::FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    // Small blocks plus the large ones (pictures) that malloc maps separately.
    const struct mallinfo2 heap = mallinfo2();
    return {double(resident) * double(sysconf(_SC_PAGESIZE)) / 1024.0,
            double(heap.uordblks + heap.hblkhd) / 1024.0};
}

void openAndClose(const TRaetselDef &def) {
    const std::unique_ptr<TTaskForm> form(def.FormClass());
    form->TaskName = def.Name;
    QTimer::singleShot(0, form.get(), [window = form.get()] {
        window->repaint();
        window->close();
    });
    form->exec();
    form->FormDestroy();
}

void cycle() {
    for (const TRaetselDef &def : RaetselDefs())
        openAndClose(def);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void report(const char *label, int cycles, const Memory &now, const Memory &from, int since) {
    const int span = cycles - since;
    std::printf("%-22s %5d  %10.0f  %9.0f  %14.2f  %13.2f\n", label, cycles, now.residentKb,
                now.heapKb, span ? (now.residentKb - from.residentKb) / span : 0.0,
                span ? (now.heapKb - from.heapKb) / span : 0.0);
}

} // namespace

int main(int argc, char **argv) {
    platform::Application app(argc, argv);
    const int cycles = argc > 1 ? std::max(2, std::atoi(argv[1])) : 100;
    platform::setMessageHook([](const QString &) {});
    std::printf("open/close every door, %d cycles of %zu windows; pixmap cache limit %d KB\n",
                cycles, RaetselDefs().size(), QPixmapCache::cacheLimit());
    std::printf("%-22s %5s  %10s  %9s  %14s  %13s\n", "", "cycle", "RSS KB", "heap KB",
                "RSS KB/cycle", "heap KB/cycle");
    const Memory start = measure();
    report("before", 0, start, start, 0);
    cycle();
    const Memory warm = measure();
    report("after the first", 1, warm, start, 0);
    Memory half = warm;
    for (int i = 2; i <= cycles; ++i) {
        cycle();
        if (i == cycles / 2) {
            half = measure();
            report("first half", i, half, warm, 1);
        }
    }
    report("second half", cycles, measure(), half, cycles / 2);
    return 0;
}
