/*
 * Runs a private Weston compositor as a child process for the test's lifetime. The constructor
 * forks and execs Weston on a temporary runtime folder and on a socket named after the test's
 * process id. It then polls until the socket file appears, and on failure stores a reason with the
 * tail of Weston's log. stop, which the destructor also runs, terminates and reaps the child.
 * useForQt must run before the application object so that Qt connects to this socket.
 */
#include "tests/support/HeadlessWeston.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Room for the calendar, 1096 x 685, with Qt's title bar.
constexpr const char *outputWidth = "--width=1400";
constexpr const char *outputHeight = "--height=900";
constexpr int startTimeoutMs = 10000;

} // namespace

HeadlessWeston::HeadlessWeston(const QString &x11Display)
    : x11Display_(x11Display), socketName_(QStringLiteral("advent-test-%1").arg(getpid())) {
    if (!runtimeDir_.isValid()) {
        failure_ = QStringLiteral("no private runtime folder: %1").arg(runtimeDir_.errorString());
        return;
    }
    start();
    // A Weston that never opens its socket is ended here, so running() is false once the
    // constructor returns.
    if (running() && !waitForSocket())
        stop();
}

HeadlessWeston::~HeadlessWeston() {
    stop();
}

void HeadlessWeston::stop() {
    if (!running())
        return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    // Reset so that a second stop does nothing, as in the destructor after a failed start.
    pid_ = -1;
}

void HeadlessWeston::start() {
    // The child's arguments are built before fork, so after it the child only hands ready byte
    // strings to exec.
    const QByteArray runtime = QFile::encodeName(runtimeDir_.path());
    const QByteArray socket = "--socket=" + socketName_.toLocal8Bit();
    const QByteArray log = QFile::encodeName(runtimeDir_.filePath(QStringLiteral("weston.log")));
    const QByteArray display = x11Display_.toLocal8Bit();
    pid_ = fork();
    if (pid_ < 0) {
        failure_ = QStringLiteral("fork failed");
        return;
    }
    if (pid_ > 0)
        return;
    // The child: the compositor ends when the test does, however the test ends.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int out = open(log.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(out, STDOUT_FILENO);
    dup2(out, STDERR_FILENO);
    setenv("XDG_RUNTIME_DIR", runtime.constData(), 1);
    // Cleared so that Weston inherits no Wayland connection from the environment the test was
    // started in.
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("WAYLAND_SOCKET");
    if (display.isEmpty()) {
        execlp("weston", "weston", "--backend=headless-backend.so", socket.constData(), outputWidth,
               outputHeight, "--idle-time=0", "--no-config", static_cast<char *>(nullptr));
    } else {
        setenv("DISPLAY", display.constData(), 1);
        execlp("weston", "weston", "--backend=x11-backend.so", "--use-pixman", socket.constData(),
               outputWidth, outputHeight, "--idle-time=0", "--no-config",
               static_cast<char *>(nullptr));
    }
    std::perror("weston");
    // exec returns only on failure; _exit ends the child without running the parent's exit
    // handlers.
    _exit(127);
}

bool HeadlessWeston::waitForSocket() {
    const QString socketPath = runtimeDir_.filePath(socketName_);
    for (int waited = 0; waited < startTimeoutMs; waited += 20) {
        if (QFileInfo::exists(socketPath))
            return true;
        int status = 0;
        // A child that has already exited is reaped here and pid_ is reset, so stop will not
        // signal a process id that is gone.
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            failure_ = QStringLiteral("weston ended at once: %1").arg(logTail());
            return false;
        }
        QThread::msleep(20);
    }
    failure_ = QStringLiteral("weston opened no socket within %1 ms: %2")
                   .arg(startTimeoutMs)
                   .arg(logTail());
    return false;
}

QString HeadlessWeston::logTail() const {
    QFile log(runtimeDir_.filePath(QStringLiteral("weston.log")));
    if (!log.open(QIODevice::ReadOnly))
        return QStringLiteral("no log");
    const QByteArray text = log.readAll().trimmed();
    return QString::fromLocal8Bit(text.right(600));
}

void HeadlessWeston::useForQt() const {
    // With the fallback a missing Wayland plugin is reported by the test instead of aborting it.
    qputenv("QT_QPA_PLATFORM", "wayland;offscreen");
    qputenv("WAYLAND_DISPLAY", socketName_.toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir_.path()));
}
