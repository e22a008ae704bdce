#pragma once

#include "platform/core/Descriptor.h"
#include "platform/ui/FilePlacing.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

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
    // Makes the new file where it can take the target's place: in the target's folder, with the permissions any
    // new file there gets; for a target written in place, in memory, as only its content goes there. A file system
    // that makes no file without a name gets one in a hidden folder beside the target that only the user may
    // enter, removed unless it is placed. Nil, with the reason in `reason`, when none can be made, or when an
    // existing target is no longer the file that was chosen.
    static std::unique_ptr<PrintFile> Create(const PrintTarget& target, QString* reason);
    // Made by Create alone.
    PrintFile(Key, Descriptor folder, QByteArray name, Placement placement, std::shared_ptr<const Descriptor> held);
    ~PrintFile();
    PrintFile(const PrintFile&) = delete;
    PrintFile& operator=(const PrintFile&) = delete;

    // A name under which the print engine opens this file and no other.
    QString DescriptorPath() const;

    // Once the job has ended: when the new file holds the whole printout, the target takes it, true. A new target
    // is made only where nothing has appeared since it was looked at; an existing one only where the name still
    // holds it, and it keeps what it is to others (see HowToPlace). Else false, with the reason in `reason` where
    // there is one, and empty where there is none; the target is then as it was.
    bool PutInPlace(QString* reason);

private:
    bool MakeFile(QString* reason);
    bool MakeHidden(QString* reason);
    bool LetTheJobWrite(QString* reason);
    bool HoldsWholePdf() const;
    bool Link(QString* reason);
    bool Replace(QString* reason);
    // The folder that holds the new file's name, where it has one.
    int Holder() const;

    const Descriptor m_folder; // the target's
    const QByteArray m_name; // the target's, in its folder
    const Placement m_placement;
    const std::shared_ptr<const Descriptor> m_held; // the existing target, whose identity no other file takes
    Descriptor m_file;
    // The new file's own permissions, where the job needs the user's right to write it back for a while (a strict
    // umask leaves a new file read-only to its owner too).
    std::optional<mode_t> m_ownMode;
    QByteArray m_hiddenFolder; // in the target's folder, where the new file is made in one
    Descriptor m_hidden; // that folder
    QByteArray m_hiddenName; // the new file's name in its holder, where it has one
    bool m_placed = false;
};

} // namespace platform::detail
