#pragma once

#include "platform/core/Descriptor.h"
#include "platform/ui/FilePlacing.h"

#include <QByteArray>
#include <QString>
#include <memory>

namespace platform::detail {

// The file that a name typed in the print dialog stands for, looked at once, when Print is pressed, and kept for
// the job, so that the file asked about is the file written, in the folder that was looked at.
struct PrintTarget
{
    enum class Kind
    {
        New, // nothing is there, and its folder takes a new file
        Existing, // a regular file that the program may write
        Folder,
        NoRegularFile, // a FIFO, a device, a socket: opening one may wait for ever, or swallow the printout
        ClosedFolder, // nothing is there, and its folder takes no new file
        NotWritable, // a regular file that the program may not write
        MissingFolder, // a folder on the way is not there
        PlantedLink, // the way to it leads through a link that another user made in a shared folder
        Unreachable, // the system refuses the way to it, for `error`
    };

    // The absolute name that the typed name stands for, as messages give it.
    QString name;
    // The absolute name, with no ".", ".." or link in it, of the file written; of the folder that is not there, the
    // planted link, or the part of the way that the system refuses.
    QByteArray file;
    Kind kind = Kind::Unreachable;
    int error = 0;
    // New and Existing: the folder that holds the file written, kept open for the job.
    std::shared_ptr<const Descriptor> folder;
    // Which file an existing one is, so that no other is written in its place; and that file, held (neither for
    // reading nor for writing) while the target is kept, so that no new file can take its identity meanwhile.
    FileIdentity identity;
    std::shared_ptr<const Descriptor> held;

    // The folder that holds `file`, and its name in that folder.
    QByteArray Folder() const;
    QByteArray FileName() const;
    // The file written where the typed name does not plainly say it (a link at its end or on its way); else empty.
    QString WrittenFile() const;
};

// Looks at the file that a name typed in the print dialog stands for, walking the name one part at a time (see
// WalkName): a link that another user made in a shared folder stops the way wherever it stands. Opens nothing for
// reading or writing, and makes nothing. A relative name is taken from the home folder: the dialog prints to it
// there, and its completion suggests names from there.
PrintTarget LookAtPrintTarget(const QString& typed);

} // namespace platform::detail
