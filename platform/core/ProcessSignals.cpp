#include "platform/core/ProcessSignals.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace platform::detail {

namespace {

constexpr int kTerminationSignals[] = { SIGTERM, SIGHUP, SIGINT };

// The pipe's write end, read by the signal handler: a lock-free atomic is safe to read there.
std::atomic<int> signalWriteEnd { -1 };
int signalReadEnd = -1;
void (*terminationHandler)() = nullptr;

static_assert(std::atomic<int>::is_always_lock_free);

// Runs inside the signal handler: nothing but a write(), which is async-signal-safe, and errno as it was. A full
// pipe drops the byte, which is harmless: the bytes already in it wake the event loop all the same.
void NoteTermination(int signal)
{
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] const auto written = ::write(signalWriteEnd.load(), &byte, 1);
    errno = savedErrno;
}

bool MakePipe()
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    signalReadEnd = ends[0];
    signalWriteEnd.store(ends[1]);
    return true;
}

void InstallHandlers()
{
    for (const int signal : kTerminationSignals) {
        struct sigaction inherited
        { };
        if (::sigaction(signal, nullptr, &inherited) != 0 || inherited.sa_handler == SIG_IGN)
            continue;
        struct sigaction action
        { };
        action.sa_handler = NoteTermination;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(signal, &action, nullptr);
    }
}

// Empties the pipe, so that several signals in a row end the session once.
void DrainPipe()
{
    unsigned char bytes[64];
    while (::read(signalReadEnd, bytes, sizeof bytes) > 0) { }
}

} // namespace

void IgnoreFileSizeLimitSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

void RouteTerminationSignals(void (*onTermination)())
{
    terminationHandler = onTermination;
    if (signalReadEnd < 0) {
        // Without a pipe the signals keep their default action: the process still ends, only without saving.
        if (!MakePipe())
            return;
        InstallHandlers();
    }
    // The notifier belongs to the Qt application; a later application (in tests) gets one of its own.
    static QPointer<QSocketNotifier> notifier;
    if (notifier || !QCoreApplication::instance())
        return;
    notifier = new QSocketNotifier(signalReadEnd, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        DrainPipe();
        if (terminationHandler)
            terminationHandler();
    });
}

} // namespace platform::detail
