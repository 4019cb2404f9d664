#include "app/ShutdownSignals.h"

#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int g_fds[2] = {-1, -1};

// Both ends are non-blocking: a burst of signals that fills the socket must not stop the handler
// inside write() on the very thread that would empty it. A byte that does not fit is dropped; one
// pending request to end is as good as many.
void onSignal(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(g_fds[0], &byte, 1);
    errno = savedErrno;
}

bool makeNonBlocking(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0
        && ::fcntl(fd, F_SETFD, FD_CLOEXEC) == 0;
}
} // namespace

#endif

#ifdef Q_OS_WIN
#include <QWinEventNotifier>
#include <qt_windows.h>

namespace {
// Set by the console's handler, which Windows runs on a thread of its own (auto-reset), and set
// once the program's own shut-down is over (manual reset).
HANDLE g_requested = nullptr;
HANDLE g_finished = nullptr;

// Ctrl+C and Ctrl+Break leave the program its own time. When the console is closed, or at logoff
// and shutdown, Windows ends the process as soon as this returns (and after some seconds in any
// case): the handler waits for the shut-down it asked for.
BOOL WINAPI onConsoleEvent(DWORD type)
{
    SetEvent(g_requested);
    if (type == CTRL_CLOSE_EVENT || type == CTRL_LOGOFF_EVENT || type == CTRL_SHUTDOWN_EVENT)
        WaitForSingleObject(g_finished, INFINITE);
    return TRUE;
}
} // namespace
#endif

ShutdownSignals::ShutdownSignals(QObject *parent)
    : QObject(parent)
{
#ifdef Q_OS_UNIX
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_fds) != 0)
        return;
    if (!makeNonBlocking(g_fds[0]) || !makeNonBlocking(g_fds[1])) {
        for (int &fd : g_fds) {
            ::close(fd);
            fd = -1;
        }
        return;
    }
    m_notifier = new QSocketNotifier(g_fds[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        // However many signals came, they ask for one thing.
        char bytes[256];
        while (::read(g_fds[1], bytes, sizeof bytes) > 0) { }
        emit requested();
    });

    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int sig : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(sig, &action, nullptr);
#endif
#ifdef Q_OS_WIN
    if (!g_requested) {
        g_requested = CreateEventW(nullptr, FALSE, FALSE, nullptr);
        g_finished = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    }
    ResetEvent(g_finished);
    auto *notifier = new QWinEventNotifier(g_requested, this);
    connect(notifier, &QWinEventNotifier::activated, this, &ShutdownSignals::requested);
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
#endif
}

ShutdownSignals::~ShutdownSignals()
{
#ifdef Q_OS_UNIX
    for (const int sig : {SIGTERM, SIGINT, SIGHUP})
        std::signal(sig, SIG_DFL);
    for (int &fd : g_fds) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
#endif
#ifdef Q_OS_WIN
    SetConsoleCtrlHandler(onConsoleEvent, FALSE);
    SetEvent(g_finished);
#endif
}
