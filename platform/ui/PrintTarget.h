#pragma once

#include "platform/core/Descriptor.h"
#include "platform/ui/FilePlacing.h"

#include <QByteArray>
#include <QString>
#include <memory>

namespace platform::detail {

// The file that a name typed in the print dialog stands for, looked at once, when Print is pressed, and kept for
// the job, so that the file asked about is the file written.
struct PrintTarget
{
    enum class Kind
    {
        New, // nothing is there, and its folder takes a new file
        Existing, // a regular file that the program may write
        Folder,
        NoRegularFile, // a FIFO, a device, a socket: opening one may wait for ever, or swallow the printout
        ClosedFolder, // nothing is there, and its folder takes no new file
        Unwritable, // its folder is missing, the file is not writable, or its links loop
        PlantedLink, // the way to it leads through a link that another user made in a shared folder
    };

    // The absolute name that the typed name stands for, as messages give it.
    QString name;
    // The file written: the name with the symbolic links of its last part followed, so that a link stays and its
    // target is written. For a planted link, the link itself.
    QByteArray file;
    Kind kind = Kind::Unwritable;
    // Which file an existing one is, so that no other is written in its place; and that file, held (neither for
    // reading nor for writing) while the target is kept, so that no new file can take its identity meanwhile.
    FileIdentity identity;
    std::shared_ptr<const Descriptor> held;

    // The folder that holds the file written, and the file's name in it.
    QByteArray Folder() const;
    QByteArray FileName() const;
    // Where the name is a symbolic link: the file that it leads to, which is the one written; else empty.
    QString LinkedFile() const;
};

// Looks at the file that a name typed in the print dialog stands for; opens nothing for reading or writing, and
// makes nothing. A relative name is taken from the home folder: the dialog prints to it there, and its completion
// suggests names from there. The links on the way are followed as the system follows them where it guards shared
// folders: a link in a sticky folder that everyone may write is followed only where it belongs to the user or to
// the folder's owner, as another's may have been planted there to turn the print onto one of the user's own files.
PrintTarget LookAtPrintTarget(const QString& typed);

} // namespace platform::detail
