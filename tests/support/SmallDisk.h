#pragma once

#include <QString>
#include <QTemporaryFile>
#include <memory>

// A file system of its own, of about `bytes`, laid over a folder while it lives, so that a test can fill a disk
// without filling the machine's. It is mounted in a mount namespace of the calling thread's own, which no other
// process sees and which nothing outlives.
class SmallDisk
{
    struct Key
    { };

public:
    enum class Kind
    {
        Memory, // tmpfs, of whole pages
        CopyOnWrite, // btrfs, on an image of its own in the temporary folder; at least 128 MiB
        Blocks, // ext4 of 1 KiB blocks, none kept for the administrator, on an image of its own
    };

    // Nil where the process may not mount one (it needs the right to administer the system), or where the tools
    // for the kind are missing.
    static std::unique_ptr<SmallDisk> Mount(const QString& folder, long bytes, Kind kind = Kind::Memory);
    // Fills the disk with the file `filler` (a path on it) until no more than `free` bytes are left; false where
    // the file cannot be made.
    static bool Fill(const QString& filler, long free);
    SmallDisk(Key, QString folder);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

private:
    const QString m_folder;
    QTemporaryFile m_image; // a copy-on-write disk's
};
