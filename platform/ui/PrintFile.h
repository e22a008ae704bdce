#pragma once

#include <QString>
#include <memory>

namespace platform::detail {

// True when printing may open the file at the path: nothing is there yet, or a regular file is. Nothing else that
// a name can stand for is ever opened for printing: a FIFO without a reader would hold the opening, and with it
// the program, for ever; a device swallows the printout or refuses it; a socket cannot be opened; a folder holds
// none. Only looks; opens nothing.
bool IsPrintableFileName(const QString& path);

// The file that a print job writes to, opened here before the job starts and held until it has ended. The job's PDF
// engine is given a name of this very descriptor, so that it writes the file that was checked, whatever happens to
// the file's name meanwhile; and since that engine drops its write errors, the file is read back once the job has
// ended.
class PrintFile
{
public:
    // Nil when the path is no regular file or cannot be opened for writing; never waits.
    static std::unique_ptr<PrintFile> Open(const QString& path);
    ~PrintFile();
    PrintFile(const PrintFile&) = delete;
    PrintFile& operator=(const PrintFile&) = delete;

    // A name under which the print engine opens this file and no other.
    QString DescriptorPath() const;

    // Once the job has ended: true when the file holds the whole printout. A write that failed (a full disk, the
    // file-size limit) leaves the PDF without its end, or its parts away from where its cross-reference puts them;
    // a failure on the way to the disk, after the writes returned, is reported when the file is synced here.
    bool HoldsWholePdf() const;

private:
    explicit PrintFile(int descriptor);

    int m_descriptor;
};

} // namespace platform::detail
