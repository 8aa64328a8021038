#include "platform/FolderListing.h"

#include "platform/FileNames.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <linux/magic.h>
#include <sys/ioctl.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <vector>

namespace Platform {

namespace {

constexpr unsigned long kCaseFoldFlag = 0x40000000; // FS_CASEFOLD_FL, missing from older headers

bool ComparesBytes(int folderFd)
{
    struct statfs system {};
    if (fstatfs(folderFd, &system) != 0)
        return false;
    switch (static_cast<unsigned long>(system.f_type)) {
    case EXT4_SUPER_MAGIC: // ext2 and ext3 too
    case BTRFS_SUPER_MAGIC:
    case XFS_SUPER_MAGIC:
    case TMPFS_MAGIC:
    case F2FS_SUPER_MAGIC:
        break;
    default:
        return false;
    }
    long flags = 0;
    if (ioctl(folderFd, FS_IOC_GETFLAGS, &flags) != 0)
        return errno == ENOTTY || errno == EINVAL; // no flags at all: no case folding either
    return (static_cast<unsigned long>(flags) & kCaseFoldFlag) == 0;
}

} // namespace

std::optional<FolderListing> ExactFolderListing(const QString& folder)
{
    const QByteArray path = folder.isEmpty() ? QByteArray("/") : EncodeName(folder);
    const int fd = open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    if (!ComparesBytes(fd)) {
        close(fd);
        return std::nullopt;
    }
    DIR* dir = fdopendir(fd);
    if (!dir) {
        close(fd);
        return std::nullopt;
    }
    struct Entry {
        qsizetype at;
        qsizetype size;
        unsigned char type;
    };
    std::vector<Entry> entries;
    FolderListing listing;
    errno = 0;
    while (const dirent* entry = readdir(dir)) {
        const qsizetype size = static_cast<qsizetype>(std::strlen(entry->d_name));
        entries.push_back({listing.names.size(), size, entry->d_type});
        listing.names.append(entry->d_name, size);
    }
    const bool complete = errno == 0;
    closedir(dir);
    if (!complete)
        return std::nullopt;
    // Views are taken once the names are all in place.
    listing.types.reserve(static_cast<qsizetype>(entries.size()));
    for (const Entry& entry : entries)
        listing.types.insert(QByteArrayView(listing.names).sliced(entry.at, entry.size), entry.type);
    return listing;
}

} // namespace Platform
