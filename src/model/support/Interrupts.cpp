/*
 * Records the first interrupt in an atomic that long operations can poll, and wakes the Notifier
 * so that it can emit a Qt signal. On POSIX the handler only writes a byte to a pipe, which a
 * QSocketNotifier turns into an event on the Notifier's thread.
 */
#include "Interrupts.h"

#include <QMetaObject>
#include <QPointer>
#include <QSocketNotifier>

#include <atomic>
#include <csignal>

#if defined(_WIN32)
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace interrupts {

namespace {

std::atomic<int> received{0};

#if defined(_WIN32)
QPointer<Notifier> notifier;

BOOL WINAPI consoleHandler(DWORD type) {
    if (type != CTRL_C_EVENT && type != CTRL_BREAK_EVENT && type != CTRL_CLOSE_EVENT) return FALSE;
    if (received.exchange(SIGINT) != 0) return FALSE; // the second one: the default handler ends the process
    // Windows runs the handler on a thread of its own, so the call is queued to the notifier's
    // thread.
    if (Notifier* n = notifier.data())
        QMetaObject::invokeMethod(n, "interrupted", Qt::QueuedConnection, Q_ARG(int, SIGINT));
    return TRUE;
}
#else
int wakePipe[2] = {-1, -1};

extern "C" void onSignal(int sig) {
    int expected = 0;
    // Only the change from 0 succeeds, so SIGTERM after SIGINT also counts as the second signal.
    if (!received.compare_exchange_strong(expected, sig)) {
        // The second signal: the default action, now.
        std::signal(sig, SIG_DFL);
        ::raise(sig);
        return;
    }
    if (wakePipe[1] >= 0) {
        const char byte = char(sig);
        [[maybe_unused]] const ssize_t n = ::write(wakePipe[1], &byte, 1);
    }
}
#endif

} // namespace

void install() {
#if defined(_WIN32)
    SetConsoleCtrlHandler(consoleHandler, TRUE);
#else
    // A repeated call keeps the existing pipe and only sets the handlers again.
    if (wakePipe[0] < 0 && ::pipe(wakePipe) == 0) {
        // Non-blocking, so that a full pipe cannot stall the handler and the draining loops end
        // once the pipe is empty.
        for (int fd : wakePipe) {
            ::fcntl(fd, F_SETFD, FD_CLOEXEC);
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        }
    }
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
#endif
}

bool requested() {
    return received.load() != 0;
}

int signalNumber() {
    return received.load();
}

void reset() {
    received = 0;
#if !defined(_WIN32)
    char buffer[16];
    while (wakePipe[0] >= 0 && ::read(wakePipe[0], buffer, sizeof buffer) > 0) {
    }
    // A signal handled since install() has put its default action back only for a second signal.
    install();
#endif
}

Notifier::Notifier(QObject* parent) : QObject(parent) {
#if defined(_WIN32)
    notifier = this;
#else
    install();
    // Without a pipe requested() still works, but interrupted() is not emitted.
    if (wakePipe[0] < 0) return;
    auto* socket = new QSocketNotifier(wakePipe[0], QSocketNotifier::Read, this);
    connect(socket, &QSocketNotifier::activated, this, [this] {
        char buffer[16];
        // Bytes left in the pipe would activate the socket notifier again.
        while (::read(wakePipe[0], buffer, sizeof buffer) > 0) {
        }
        if (received.load() != 0) emit interrupted(received.load());
    });
#endif
}

Notifier::~Notifier() = default;

} // namespace interrupts
