#pragma once

#include <QString>

// A file's POSIX ACL, or a folder's default ACL, read and written in the short text that getfacl shows, entries
// joined by commas in the system's order: "user::rw-,user:1234:rw-,group::r--,mask::rw-,other::---". Written as
// the system stores it, so the tests need no ACL library or tool.
namespace PosixAcl {

// Sets it; false where the file system keeps no ACL (or the text is not one).
bool Set(const QString& path, const QString& text, bool folderDefault = false);
// A file's own ACL; empty where it has none beyond its mode's three entries.
QString Of(const QString& path);

} // namespace PosixAcl
