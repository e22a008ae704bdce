#pragma once

#include <sys/resource.h>

// Lets files grow to `bytes` at most while it lives: every write beyond that fails (EFBIG) instead of killing the
// process, as on a full disk. Unlike a read-only folder it stops root too.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old {};
    void (*m_oldHandler)(int) = nullptr;
};
