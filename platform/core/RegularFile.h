#pragma once

#include <QString>

namespace platform::detail {

// A descriptor on the regular file at the path, opened with these open(2) flags (O_CREAT makes a missing file with
// the usual permissions), or -1. Anything else counts as no file: a FIFO would hold the opening until some reader or
// writer came, a device reads or swallows without end, a folder holds no lines. The type is checked on the opened
// file itself, so nothing can be swapped in between; the non-blocking mode only keeps the opening of a FIFO from
// waiting, a regular file reads and writes the same with it.
int OpenRegularFile(const QString& path, int flags);

} // namespace platform::detail
