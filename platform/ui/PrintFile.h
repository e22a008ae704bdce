#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

namespace platform::detail {

struct PrintTarget;

// The file that a print job writes: a new one, made beside the target under a hidden name of its own, and put in
// the target's place only once the job has ended whole, as a save does; a job that fails (a full disk, the
// file-size limit) leaves what was there as it was. The job's PDF engine is given a name of this very descriptor,
// so it writes the file made here whatever happens to names meanwhile; and since that engine drops its write
// errors, the file is read back before it is put in place.
class PrintFile
{
public:
    // Makes the new file, readable and writable by the program alone while the job writes it; nil, with the
    // system's reason in `reason`, when it cannot be made.
    static std::unique_ptr<PrintFile> Create(const PrintTarget& target, QString* reason);
    // Removes the new file unless it was put in place.
    ~PrintFile();
    PrintFile(const PrintFile&) = delete;
    PrintFile& operator=(const PrintFile&) = delete;

    // A name under which the print engine opens this file and no other.
    QString DescriptorPath() const;

    // Once the job has ended: when the new file holds the whole printout, gives it the mode of the file it replaces
    // (a new file's usual mode where there is none) and puts it in the target's place, true. Only a target that
    // existed when it was looked at is replaced; one that has appeared since stays. Else false, with the system's
    // reason in `reason` where there is one, and empty where there is none.
    bool PutInPlace(QString* reason);

private:
    PrintFile(int descriptor, QByteArray path, QByteArray target, bool replace);

    bool HoldsWholePdf() const;

    const int m_descriptor;
    const QByteArray m_path; // the new file's
    const QByteArray m_target;
    const bool m_replace;
    bool m_placed = false;
};

} // namespace platform::detail
