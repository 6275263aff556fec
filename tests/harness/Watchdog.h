#pragma once

#include <QString>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace harness {

// Ends the process with the last reported step when the main thread stops reporting progress:
// a hang in an event handler or a modal loop that never ends cannot fail a test by itself.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit);
    ~Watchdog();
    Watchdog(const Watchdog &) = delete;
    Watchdog &operator=(const Watchdog &) = delete;

    // Reports progress and what is being done now.
    void beat(const QString &doing);

private:
    void watch();

    const std::chrono::seconds limit_;
    std::mutex mutex_;
    std::condition_variable wake_;
    QString doing_;
    std::chrono::steady_clock::time_point lastBeat_ = std::chrono::steady_clock::now();
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace harness
