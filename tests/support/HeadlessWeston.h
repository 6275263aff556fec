#pragma once

#include <QString>
#include <QTemporaryDir>
#include <sys/types.h>

// A headless Weston of the test's own, on a private runtime folder and socket, for tests that
// need a real Wayland compositor. It starts before the application object exists, ends with the
// test (by its process id) and also when the test dies, so no compositor is left behind.
//
// Given an X display, Weston shows its output in a window there instead: a player's pointer is
// then the X display's (xdotool), and what Weston shows is a screenshot of that display.
class HeadlessWeston {
public:
    explicit HeadlessWeston(const QString &x11Display = QString());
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

    QString x11Display_;
    QTemporaryDir runtimeDir_;
    QString socketName_;
    pid_t pid_ = -1;
    QString failure_;
};
