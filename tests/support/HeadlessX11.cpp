/*
 * Starts a private Xvfb display and, if asked, an Openbox window manager on it, each as a child
 * that dies with the test. Xvfb reports its display number through a pipe, and Openbox is polled
 * with wmctrl until it manages windows. Any step that fails records a reason in failure_, which
 * also makes running() false, and ends what was started. stop ends the window manager before the
 * display.
 */
#include "tests/support/HeadlessX11.h"

#include <QProcess>
#include <QStringList>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int startTimeoutMs = 10000;

// Starts a program that ends when the test does, its output thrown away; -1 when fork failed.
pid_t spawn(const char *const argv[], const QByteArray &display = {}) {
    const pid_t pid = fork();
    // The parent gets the child's id, or -1 when fork failed; only the child goes on to exec.
    if (pid != 0)
        return pid;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    if (!display.isEmpty())
        setenv("DISPLAY", display.constData(), 1);
    execvp(argv[0], const_cast<char *const *>(argv));
    // Reached only if exec failed; _exit ends the child without running the parent's exit
    // handlers.
    _exit(127);
}

void end(pid_t &pid) {
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    pid = -1;
}

bool ended(pid_t pid) {
    return waitpid(pid, nullptr, WNOHANG) == pid;
}

// The display number Xvfb writes once it accepts clients.
QString readDisplayNumber(int fd) {
    QByteArray number;
    pollfd ready{fd, POLLIN, 0};
    char c = 0;
    // Reads byte by byte up to the newline, waiting at most 10 s for each byte: "99\n" becomes
    // ":99", while end of file or a timeout before any digit gives an empty name.
    while (poll(&ready, 1, startTimeoutMs) > 0 && read(fd, &c, 1) == 1 && c != '\n')
        number += c;
    return number.isEmpty() ? QString() : QStringLiteral(":") + QString::fromLatin1(number);
}

} // namespace

HeadlessX11::HeadlessX11(Manager manager) {
    startDisplay();
    if (!display_.isEmpty() && manager == Manager::Openbox)
        startWindowManager();
}

HeadlessX11::~HeadlessX11() {
    stop();
}

void HeadlessX11::stop() {
    end(windowManagerPid_);
    end(displayPid_);
}

void HeadlessX11::startDisplay() {
    int channel[2];
    if (pipe(channel) != 0) {
        failure_ = QStringLiteral("no pipe for the display number");
        return;
    }
    const QByteArray fd = QByteArray::number(channel[1]);
    const char *const argv[] = {"Xvfb",         "-displayfd", fd.constData(), "-screen",  "0",
                                "1400x1000x24", "-nolisten",  "tcp",          "-noreset", nullptr};
    displayPid_ = spawn(argv);
    // The parent's copy of the write end is closed, so that if Xvfb dies without writing, the read
    // sees end of file instead of waiting out the timeout.
    close(channel[1]);
    display_ = readDisplayNumber(channel[0]);
    close(channel[0]);
    if (display_.isEmpty()) {
        failure_ = ended(displayPid_) ? QStringLiteral("Xvfb is not installed or ended at once")
                                      : QStringLiteral("Xvfb opened no display");
        end(displayPid_);
    }
}

void HeadlessX11::startWindowManager() {
    const char *const argv[] = {"openbox", "--sm-disable", nullptr};
    windowManagerPid_ = spawn(argv, display_.toLocal8Bit());
    if (!waitForWindowManager())
        stop();
}

bool HeadlessX11::waitForWindowManager() {
    // Polled every 50 ms, at most 200 times within the 10 s limit.
    for (int waited = 0; waited < startTimeoutMs; waited += 50) {
        if (ended(windowManagerPid_)) {
            windowManagerPid_ = -1;
            failure_ = QStringLiteral("openbox is not installed or ended at once");
            return false;
        }
        // The window manager announces itself on the root window once it manages windows.
        if (runOnDisplay(display_, {"wmctrl", "-m"}))
            return true;
        QThread::msleep(50);
    }
    failure_ = QStringLiteral("openbox managed no windows within %1 ms").arg(startTimeoutMs);
    return false;
}

void HeadlessX11::useForQt() const {
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("DISPLAY", display_.toLocal8Bit());
    qunsetenv("WAYLAND_DISPLAY");
}

std::optional<QString> runOnDisplay(const QString &display, const QStringList &command) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    process.setProcessEnvironment(environment);
    // The command must not be empty: its first entry is the program and the rest are its
    // arguments.
    process.start(command.first(), command.mid(1));
    // A timeout, a crash or a non-zero exit code all give nothing.
    if (!process.waitForFinished(startTimeoutMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}
