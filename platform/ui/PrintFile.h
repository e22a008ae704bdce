#pragma once

#include "platform/core/Descriptor.h"
#include "platform/ui/FilePlacing.h"

#include <QByteArray>
#include <QString>
#include <memory>

namespace platform::detail {

struct PrintTarget;

// The file that a print job writes. The job's PDF engine writes its printout to memory, under a name of that very
// memory file, whatever happens to names meanwhile; since that engine drops its write errors, the printout is read
// back when the job ends, and only a whole one is written to the disk, by the program itself, which says why where
// that fails. It goes into a new file without a name, so that a job that fails (a full disk, the file-size limit)
// or a program killed while printing leaves nothing behind, and only the whole printout ever reaches the target;
// or, for a target that a replacement would change, over the target's own content.
class PrintFile
{
    struct Key
    { };

public:
    // Makes the new file where it can take the target's place: in the folder that was looked at, with the
    // permissions any new file there gets. A file system that makes no file without a name gets one in a hidden
    // folder beside the target that only the user may enter, removed unless it is placed. Nil, with the reason in
    // `reason`, when none can be made, or when an existing target is no longer the file that was chosen.
    static std::unique_ptr<PrintFile> Create(const PrintTarget& target, QString* reason);
    // Made by Create alone.
    PrintFile(Key, const PrintTarget& target, Placing placing);
    ~PrintFile();
    PrintFile(const PrintFile&) = delete;
    PrintFile& operator=(const PrintFile&) = delete;

    // A name under which the print engine opens the printout and nothing else.
    QString DescriptorPath() const;

    // Once the job has ended: when the printout is whole and the disk takes it, the target takes it, true. A new
    // target is made only where nothing has appeared since it was looked at; an existing one only where the name
    // still holds it, and it keeps what it is to others (see HowToPlace). Else false, with the reason in `reason`;
    // the target is then as it was.
    bool PutInPlace(QString* reason);

private:
    bool MakeFiles(QString* reason);
    bool MakeHidden(QString* reason);
    bool HoldsWholePdf() const;
    bool Link(QString* reason);
    bool Replace(QString* reason);
    bool Exchange(QString* reason);
    // The folder that holds the new file's name, where it has one.
    int Holder() const;

    const std::shared_ptr<const Descriptor> m_folder; // the target's
    const QByteArray m_name; // the target's, in its folder
    const Placing m_placing;
    const FileIdentity m_chosen; // an existing target's
    const std::shared_ptr<const Descriptor> m_held; // the existing target, whose identity no other file takes
    Descriptor m_printout; // in memory, where the engine writes
    Descriptor m_file; // the new file, where the target does not take the printout in place
    QByteArray m_hiddenFolder; // in the target's folder, where the new file is made in one
    Descriptor m_hidden; // that folder
    QByteArray m_hiddenName; // the new file's name in its holder, where it has one
    bool m_placed = false;
};

} // namespace platform::detail
