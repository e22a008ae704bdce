#pragma once

#include "platform/core/Descriptor.h"

#include <QByteArray>
#include <memory>
#include <sys/stat.h>

namespace platform::detail {

// Where a name leads, found one part at a time from the root, each part looked at from the folder reached before it
// and through a descriptor that opens nothing for reading or writing. The system is never left to follow a link:
// each one met, at the end of the name or on the way, and in a link's own target too, is judged first.
struct WalkedName
{
    enum class End
    {
        Found, // something is at the name: `found`, as `status` tells
        Missing, // nothing is at the name's last part, in a folder that is there
        MissingFolder, // a folder on the way is not there
        PlantedLink, // a link that another user made in a shared folder, which is not followed
        Failed, // the system refused a step, for `error`
    };

    End end = End::Failed;
    // The absolute name where the walk ended, with no ".", ".." or link in it: the file or folder found, the name
    // missing, the folder that is not there, the planted link, or the part the system refused.
    QByteArray at;
    // Found and Missing: the folder that holds the name's last part, kept open so that what is done next is done
    // where the walk looked; nil where the name ends at a folder by "." or "..".
    std::shared_ptr<const Descriptor> folder;
    Descriptor found;
    struct stat status
    { };
    int error = 0;
};

// The walk of an absolute name. Links are followed as the system follows them where it guards shared folders,
// whatever that guard is set to: a link in a sticky folder that everyone may write is followed only where it
// belongs to the user or to the folder's owner, since another user may have planted it there to turn a write onto
// one of the user's own files. ".." steps to the parent of the folder actually reached, as the system's does.
WalkedName WalkName(const QByteArray& absolute);

} // namespace platform::detail
