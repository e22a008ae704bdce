/*
 * Translates between short text such as "user::rw-,group::r--,other::---,user:1000:rw-" and the
 * binary form stored in the system.posix_acl_access and system.posix_acl_default extended
 * attributes. Set builds the whole value in the text's order and writes it with one setxattr. Of
 * reads only the access attribute and renders each entry back in the same text.
 */
#include "tests/support/PosixAcl.h"

#include <QFile>
#include <QStringList>
#include <array>
#include <cstdint>
#include <cstring>
#include <sys/xattr.h>
#include <vector>

namespace PosixAcl {

namespace {

// The system's stored form: a version, then for each entry its kind, its permission bits and, for a named user or
// group, the id.
constexpr std::uint32_t kVersion = 2;
// The id stored for entries that name no user or group.
constexpr std::uint32_t kNoId = 0xFFFFFFFF;

struct StoredEntry
{
    std::uint16_t tag;
    std::uint16_t permissions;
    std::uint32_t id;
};
// Entries are copied byte for byte, so the struct must have the stored 8-byte layout with no
// padding.
static_assert(sizeof(StoredEntry) == 8);

struct Kind
{
    const char* name;
    std::uint16_t owned; // the entry for the file's owner, owning group, the mask or the others
    std::uint16_t named; // for a named user or group; 0 where there is none
};
// A named tag exists only for user and group, so "mask:5:rw-" gets tag 0 and Set refuses it.
constexpr std::array kKinds = { Kind { "user", 0x01, 0x02 }, Kind { "group", 0x04, 0x08 }, Kind { "mask", 0x10, 0 },
    Kind { "other", 0x20, 0 } };

const char* Attribute(bool folderDefault)
{
    return folderDefault ? "system.posix_acl_default" : "system.posix_acl_access";
}

std::uint16_t Permissions(const QString& text)
{
    // Only the presence of each letter counts, in any order: "wr" and "rw-" both give 6.
    return (text.contains('r') ? 4 : 0) | (text.contains('w') ? 2 : 0) | (text.contains('x') ? 1 : 0);
}

QString PermissionText(std::uint16_t bits)
{
    return QString(bits & 4 ? "r" : "-") + (bits & 2 ? "w" : "-") + (bits & 1 ? "x" : "-");
}

} // namespace

bool Set(const QString& path, const QString& text, bool folderDefault)
{
    std::vector<char> stored(sizeof kVersion);
    std::memcpy(stored.data(), &kVersion, sizeof kVersion);
    for (const QString& entry : text.split(',')) {
        const QStringList parts = entry.split(':');
        if (parts.size() != 3)
            return false;
        // An unknown kind leaves the tag at 0, which the check below refuses.
        StoredEntry item { 0, Permissions(parts[2]), kNoId };
        for (const Kind& kind : kKinds) {
            if (parts[0] == QLatin1String(kind.name))
                item.tag = parts[1].isEmpty() ? kind.owned : kind.named;
        }
        if (!parts[1].isEmpty())
            item.id = parts[1].toUInt();
        if (item.tag == 0)
            return false;
        const auto* bytes = reinterpret_cast<const char*>(&item);
        stored.insert(stored.end(), bytes, bytes + sizeof item);
    }
    return ::setxattr(QFile::encodeName(path).constData(), Attribute(folderDefault), stored.data(), stored.size(), 0)
        == 0;
}

QString Of(const QString& path)
{
    std::vector<char> stored(1024);
    // A failed read returns -1, so the loop below never runs and the result is empty. 1024 bytes
    // hold 127 entries after the version.
    const ssize_t size
        = ::getxattr(QFile::encodeName(path).constData(), Attribute(false), stored.data(), stored.size());
    QStringList entries;
    for (ssize_t at = sizeof kVersion; at + static_cast<ssize_t>(sizeof(StoredEntry)) <= size;
         at += sizeof(StoredEntry)) {
        StoredEntry item {};
        std::memcpy(&item, stored.data() + at, sizeof item);
        for (const Kind& kind : kKinds) {
            if (item.tag == kind.owned || item.tag == kind.named) {
                // Owned entries print an empty id field, as Set reads them: "user::rw-".
                const QString id = item.tag == kind.named ? QString::number(item.id) : QString();
                entries << QStringLiteral("%1:%2:%3").arg(kind.name, id, PermissionText(item.permissions));
            }
        }
    }
    return entries.join(',');
}

} // namespace PosixAcl
