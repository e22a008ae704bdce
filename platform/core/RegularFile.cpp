/*
 * Opens a path through open(2) and keeps the descriptor only when fstat reports a regular file;
 * otherwise it closes the descriptor and returns -1.
 */
#include "platform/core/RegularFile.h"

#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::detail {

int OpenRegularFile(const QString& path, int flags)
{
    // The caller's flags gain close-on-exec, no controlling terminal and non-blocking; mode 0666
    // applies only with O_CREAT, less the umask.
    const int descriptor = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
    if (descriptor < 0)
        return -1;
    struct stat status
    { };
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

} // namespace platform::detail
