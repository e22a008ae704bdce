#include "platform/core/ProcessSignals.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace platform::detail {

namespace {

constexpr int kTerminationSignals[] = { SIGTERM, SIGHUP, SIGINT };

// The pipe's write end, read by the signal handler: a lock-free atomic is safe to read there.
std::atomic<int> signalWriteEnd { -1 };
int signalReadEnd = -1;
void (*terminationHandler)() = nullptr;

// When the oldest signal that the event loop has not taken yet came, in nanoseconds of the monotonic clock; 0 while
// none waits.
std::atomic<std::int64_t> waitingSince { 0 };

// A free event loop takes a signal within milliseconds. One that has left a signal waiting this long is held up
// (a handler blocked in a system call): a further signal then ends the process. Signals that come together, as
// systemd's SIGTERM and SIGHUP at the end of a session, still end the session once, with the settings saved.
constexpr std::int64_t kHeldUpAfter = 500'000'000;

static_assert(std::atomic<int>::is_always_lock_free);
static_assert(std::atomic<std::int64_t>::is_always_lock_free);

// Async-signal-safe, as clock_gettime is. Never 0, which means that no signal waits.
std::int64_t Now()
{
    timespec now {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t { now.tv_sec } * 1'000'000'000 + now.tv_nsec + 1;
}

// Gives the signal its default action and sends it again: it is blocked while its handler runs, so it ends the
// process as soon as the handler returns.
void EndByDefaultAction(int signal)
{
    struct sigaction action
    { };
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
    ::raise(signal);
}

// Runs inside the signal handler: only async-signal-safe calls, and errno as it was. A full pipe drops the byte,
// which is harmless: the bytes already in it wake the event loop all the same.
void NoteTermination(int signal)
{
    const int savedErrno = errno;
    const std::int64_t now = Now();
    std::int64_t since = 0;
    if (!waitingSince.compare_exchange_strong(since, now) && now - since >= kHeldUpAfter)
        EndByDefaultAction(signal);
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

void IgnoreFailedWriteSignals()
{
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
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
        // The pipe first, the mark after: a signal that comes in between then leaves a byte that wakes the loop
        // again, never a mark with nothing pending that would make a later signal look held up.
        DrainPipe();
        waitingSince.store(0);
        if (terminationHandler)
            terminationHandler();
    });
}

} // namespace platform::detail
