/*
 * A thread checks every eighth of the limit whether the last beat is older than the limit, and
 * then prints that beat's step and aborts; beat and the thread share their fields under one mutex.
 */
#include "tests/harness/Watchdog.h"

#include <cstdio>
#include <cstdlib>

namespace harness {

Watchdog::Watchdog(std::chrono::seconds limit) : limit_(limit), thread_([this] { watch(); }) {}

Watchdog::~Watchdog() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock so the waiting thread, which tests stopping_ while holding it, cannot
        // miss the wake-up.
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void Watchdog::beat(const QString &doing) {
    const std::lock_guard lock(mutex_);
    doing_ = doing;
    lastBeat_ = std::chrono::steady_clock::now();
}

void Watchdog::watch() {
    std::unique_lock lock(mutex_);
    for (;;) {
        if (wake_.wait_for(lock, limit_ / 8, [this] { return stopping_; }))
            return;
        if (std::chrono::steady_clock::now() - lastBeat_ > limit_) {
            std::fprintf(stderr, "HANG: no progress for %lld s after the step: %s\n",
                         static_cast<long long>(limit_.count()), qPrintable(doing_));
            std::fflush(stderr);
            std::abort();
        }
    }
}

} // namespace harness
