/*
 * Keeps one pending action in a function-local static and defines renameat and renameat2 in the
 * test executable itself, so each rename the process asks for first takes out and runs that
 * action, then makes the real system call.
 */
#include "tests/support/BeforeRename.h"

#include <sys/syscall.h>
#include <unistd.h>
#include <utility>

namespace {

std::function<void()>& Pending()
{
    static std::function<void()> act;
    return act;
}

void ActOnce()
{
    // Taken out first: what it does may rename too.
    if (const auto act = std::exchange(Pending(), nullptr))
        act();
}

} // namespace

BeforeRename::BeforeRename(std::function<void()> act)
{
    Pending() = std::move(act);
}

BeforeRename::~BeforeRename()
{
    Pending() = nullptr;
}

extern "C" int renameat(int fromFolder, const char* from, int toFolder, const char* to)
{
    ActOnce();
    // Goes straight to the kernel, since calling renameat here would reach this same function
    // again.
    return static_cast<int>(::syscall(SYS_renameat, fromFolder, from, toFolder, to));
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags)
{
    ActOnce();
    return static_cast<int>(::syscall(SYS_renameat2, fromFolder, from, toFolder, to, flags));
}
