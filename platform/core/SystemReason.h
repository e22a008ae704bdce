#pragma once

#include <QString>
#include <cstring>

namespace platform::detail {

// The system's words for an error number, as a message gives the reason of a failure.
inline QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// For the functions that fail with the system's reason: sets `reason` to the words for `error`, false.
inline bool FailedWith(QString* reason, int error)
{
    *reason = SystemReason(error);
    return false;
}

} // namespace platform::detail
