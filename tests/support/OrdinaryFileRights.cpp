/*
 * Saves the calling thread's effective capability words, then clears the four capabilities that
 * override file permission checks and ownership. On destruction it reads the current sets again
 * and writes back only the saved effective words, leaving the permitted and inheritable sets as
 * they are at that moment.
 */
#include "tests/support/OrdinaryFileRights.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

using Capabilities = std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3>;

__user_cap_header_struct Header()
{
    return { _LINUX_CAPABILITY_VERSION_3, 0 };
}

Capabilities Current()
{
    auto header = Header();
    Capabilities data {};
    ::syscall(SYS_capget, &header, data.data());
    return data;
}

void Set(Capabilities data)
{
    auto header = Header();
    ::syscall(SYS_capset, &header, data.data());
}

} // namespace

OrdinaryFileRights::OrdinaryFileRights()
{
    Capabilities data = Current();
    for (std::size_t i = 0; i < data.size(); ++i)
        m_effective[i] = data[i].effective;
    for (const unsigned capability : { CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER, CAP_FSETID })
        data[capability / 32].effective &= ~(1U << (capability % 32));
    Set(data);
}

OrdinaryFileRights::~OrdinaryFileRights()
{
    Capabilities data = Current();
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i].effective = m_effective[i];
    Set(data);
}
