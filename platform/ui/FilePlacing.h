#pragma once

#include <QByteArray>
#include <QString>
#include <sys/types.h>

namespace platform::detail {

// How a whole new file takes a name, so that the file found there stays what it is to everyone who shares it.
enum class Placing
{
    // Nothing is there: the new file is given the name, and never in place of a file that has appeared since.
    Link,
    // The user's own plain file: the new file replaces it, as a save does, with its mode.
    Rename,
    // A file that a replacement would change: the new content is written into it, so that its owner, group, mode,
    // links, ACL and attributes stay.
    InPlace,
};

// How the file at `name` in the folder takes new content. A rename puts a new file there, which would drop the
// old file's owner and group, leave its other names with the old content, and drop its ACL and attributes; it
// also needs a folder that takes new files (and, where the folder is sticky, a file of the user's own). Only where
// none of that applies is the file replaced.
Placing HowToPlace(int folder, const QByteArray& name);

// Writes the `length` bytes of `source` over the content of the existing regular file at `name` in the folder,
// and cuts it to that length. Nothing is written until room for all of it is reserved (where the file system can
// reserve room), so a full disk leaves the file as it was. `source` is a file the program wrote whole, so the
// file-size limit already allows its length. False, with the system's reason in `reason`, when the file does not
// take the new content.
bool WriteInPlace(int folder, const QByteArray& name, int source, off_t length, QString* reason);

} // namespace platform::detail
