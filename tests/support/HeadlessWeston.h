#pragma once

#include <QString>
#include <QTemporaryDir>
#include <sys/types.h>

// A headless Weston of the test's own, on a private runtime folder and socket, for tests that
// need a real Wayland compositor. It starts before the application object exists, ends with the
// test (by its process id) and also when the test dies, so no compositor is left behind.
class HeadlessWeston {
public:
    HeadlessWeston();
    ~HeadlessWeston();
    HeadlessWeston(const HeadlessWeston &) = delete;
    HeadlessWeston &operator=(const HeadlessWeston &) = delete;

    bool running() const { return pid_ > 0; }
    // Why Weston did not start; empty while it runs.
    QString failure() const { return failure_; }

    // Points Qt at this compositor: the Wayland platform, the private socket and runtime folder.
    void useForQt() const;

private:
    void start();
    void stop();
    bool waitForSocket();
    QString logTail() const;

    QTemporaryDir runtimeDir_;
    QString socketName_;
    pid_t pid_ = -1;
    QString failure_;
};
