#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <sys/types.h>

// A virtual X display of the test's own, as a rule with a window manager on it (Openbox, as a
// desktop keeps windows: stacking, focus, minimising, a close request by _NET_CLOSE_WINDOW), for
// tests that act on windows as a player and a task bar do. It starts before the application
// object, ends with the test (by process ids) and also when the test dies.
class HeadlessX11 {
public:
    enum class Manager { Openbox, None };

    explicit HeadlessX11(Manager manager = Manager::Openbox);
    ~HeadlessX11();
    HeadlessX11(const HeadlessX11 &) = delete;
    HeadlessX11 &operator=(const HeadlessX11 &) = delete;

    bool running() const { return failure_.isEmpty(); }
    // Why the display or its window manager did not start; empty while they run.
    QString failure() const { return failure_; }
    // ":N", the display's name.
    QString display() const { return display_; }

    // Points Qt at this display.
    void useForQt() const;

private:
    void startDisplay();
    void startWindowManager();
    bool waitForWindowManager();
    void stop();

    QString display_;
    pid_t displayPid_ = -1;
    pid_t windowManagerPid_ = -1;
    QString failure_;
};

// Runs a command of the X tools (xdotool, wmctrl, xprop) on the display: its standard output,
// nothing when it failed.
std::optional<QString> runOnDisplay(const QString &display, const QStringList &command);
