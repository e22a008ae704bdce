#pragma once

#include <QByteArray>
#include <QString>
#include <sys/stat.h>
#include <sys/types.h>

namespace platform::detail {

// Which file a name held when it was looked at: a file put at the name since is another one.
struct FileIdentity
{
    dev_t device = 0;
    ino_t inode = 0;

    bool operator==(const FileIdentity&) const = default;
};

FileIdentity IdentityOf(const struct stat& status);

// For a name that holds another file than the one chosen, or none: false, with that reason in `reason`.
bool NoLongerThere(QString* reason);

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

class Descriptor;

// How `file`, found in the folder, takes new content. A rename puts a new file there, which would drop the old
// file's owner and group, leave its other names with the old content, and drop its ACL and attributes; it also
// needs a folder that takes new files (and, where the folder is sticky, a file of the user's own). Only where none
// of that applies is the file replaced.
Placing HowToPlace(int folder, const Descriptor& file);

// Whether `name` in the folder still holds `file`; false, with the reason in `reason`, where it does not.
bool StillThere(int folder, const QByteArray& name, const FileIdentity& file, QString* reason);

// Writes the `length` bytes of `source` over the content of `target` from its start, cuts it to that length and
// syncs it. Nothing is written until room for all of it is sure (reserved, or on a copy-on-write file system,
// free), so a full disk leaves the file as it was. `source` is a file the program wrote whole, so the file-size
// limit already allows its length. False, with the reason in `reason`, when the file does not take the content.
bool WriteWhole(int source, int target, off_t length, QString* reason);

// WriteWhole over `file`, still at `name` in the folder; its permissions stay what they were, set-id bits too where
// the user may set them.
bool WriteInPlace(
    int folder, const QByteArray& name, const FileIdentity& file, int source, off_t length, QString* reason);

} // namespace platform::detail
