/*
 * Tells the file systems known to compare names byte for byte apart from all others by the type
 * number statfs reports.
 */
#include "platform/FileSystemKind.h"

#include "platform/FileNames.h"

#include <linux/magic.h>
#include <sys/vfs.h>

namespace Platform {

namespace {

bool IsKnownLocal(const struct statfs& system)
{
    // f_type is cast to unsigned long so it compares with the magic constants.
    switch (static_cast<unsigned long>(system.f_type)) {
    case EXT4_SUPER_MAGIC: // ext2 and ext3 too
    case BTRFS_SUPER_MAGIC:
    case XFS_SUPER_MAGIC:
    case TMPFS_MAGIC:
    case F2FS_SUPER_MAGIC:
        return true;
    default:
        return false;
    }
}

} // namespace

bool OnKnownLocalFileSystem(int fd)
{
    struct statfs system {};
    return fstatfs(fd, &system) == 0 && IsKnownLocal(system);
}

bool OnKnownLocalFileSystem(const QString& path)
{
    struct statfs system {};
    // An empty path stands for the root, as in the folder caches.
    const QByteArray encoded = path.isEmpty() ? QByteArray("/") : EncodeName(path);
    return statfs(encoded.constData(), &system) == 0 && IsKnownLocal(system);
}

} // namespace Platform
