#pragma once

#include "platform/core/Descriptor.h"
#include "platform/ui/FilePlacing.h"

#include <QByteArray>
#include <QString>
#include <memory>

namespace platform::detail {

struct PrintTarget;

// The file that a print job writes: a new one without a name, so that a job that fails (a full disk, the file-size
// limit) or a program killed while printing leaves nothing behind, and only the whole printout ever reaches the
// target. The job's PDF engine is given a name of this very descriptor, so it writes the file made here whatever
// happens to names meanwhile; and since that engine drops its write errors, the file is read back before it is
// placed.
class PrintFile
{
    struct Key
    { };

public:
    // Makes the new file where it can take the target's place: in the target's folder, else (for a target written
    // in place) in the temporary folder. A file system that makes no file without a name gets a hidden one beside
    // the target, removed unless it is placed. Nil, with the system's reason in `reason`, when none can be made.
    static std::unique_ptr<PrintFile> Create(const PrintTarget& target, QString* reason);
    // Made by Create alone.
    PrintFile(Key, Descriptor folder, QByteArray name, Placing placing);
    ~PrintFile();
    PrintFile(const PrintFile&) = delete;
    PrintFile& operator=(const PrintFile&) = delete;

    // A name under which the print engine opens this file and no other.
    QString DescriptorPath() const;

    // Once the job has ended: when the new file holds the whole printout, the target takes it, true. A new target
    // is made only where nothing has appeared since it was looked at; an existing one keeps what it is to others
    // (see HowToPlace). Else false, with the system's reason in `reason` where there is one, and empty where
    // there is none; the target is then as it was.
    bool PutInPlace(QString* reason);

private:
    bool MakeFile(QString* reason);
    bool MakeHidden(int folder, QString* reason);
    bool HoldsWholePdf() const;
    bool Link(QString* reason);
    bool Replace(QString* reason);

    const Descriptor m_folder; // the target's
    const QByteArray m_name; // the target's, in its folder
    const Placing m_placing;
    Descriptor m_file;
    QByteArray m_hiddenName; // the new file's name in the target's folder, where it has one
    bool m_placed = false;
};

} // namespace platform::detail
