#pragma once

#include "platform/core/Types.h"

#include <memory>

namespace platform {

class TextInputStream;
class TextOutputStream;

// A path that may or may not exist.
class FolderItem
{
public:
    explicit FolderItem(String path)
        : m_path(std::move(path))
    { }
    const String& NativePath() const { return m_path; }

    // The entry of that name in this folder, whether or not a file exists there.
    std::shared_ptr<FolderItem> Child(const String& name) const;
    // Nil when the file is missing or cannot be opened.
    std::shared_ptr<TextInputStream> OpenAsTextFile() const;
    // A stream on a new, empty file; nil when it cannot be created. The file replaces an existing one only when
    // the stream is closed after every line was written: a failed or interrupted save keeps the previous file.
    std::shared_ptr<TextOutputStream> CreateTextFile() const;

private:
    String m_path;
};

namespace SpecialFolder {
// The user's preferences folder: $XDG_CONFIG_HOME, else ~/.config. Created when missing.
std::shared_ptr<FolderItem> Preferences();
} // namespace SpecialFolder

// Reads UTF-8 lines; the line ending (LF, with a CR before it dropped) is not part of a line, nor is a byte order
// mark at the start of the file. Bytes are passed on as they are, whatever they hold.
class TextInputStream
{
public:
    virtual ~TextInputStream() = default;
    // The framework's EOF (that name is a C macro).
    virtual bool EndOfFile() const = 0;
    virtual String ReadLine() = 0;
    virtual void Close() = 0;
};

// Writes UTF-8 lines ending in LF.
class TextOutputStream
{
public:
    virtual ~TextOutputStream() = default;
    virtual void WriteLine(const String& text) = 0;
    // Completes the file; returns false when it could not be written whole (the previous file is kept).
    virtual bool Close() = 0;
};

} // namespace platform
