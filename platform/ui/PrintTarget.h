#pragma once

#include <QByteArray>
#include <QString>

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
    };

    // The absolute name that the typed name stands for, as messages give it.
    QString name;
    // The file written: the name with the symbolic links of its last part followed, so that a link stays and its
    // target is written.
    QByteArray file;
    Kind kind = Kind::Unwritable;

    // The folder that holds the file written, and the file's name in it.
    QByteArray Folder() const;
    QByteArray FileName() const;
};

// Looks at the file that a name typed in the print dialog stands for; opens and makes nothing. A relative name is
// taken from the home folder: the dialog prints to it there, and its completion suggests names from there.
PrintTarget LookAtPrintTarget(const QString& typed);

} // namespace platform::detail
