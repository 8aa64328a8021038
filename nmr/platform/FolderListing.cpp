/*
 * Lists a folder into a hash of raw names to entry type and inode, but only after checking that
 * the folder's file system compares names byte for byte and the folder has no case folding.
 */
#include "platform/FolderListing.h"

#include "platform/FileNames.h"
#include "platform/FileSystemKind.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace Platform {

namespace {

constexpr unsigned long kCaseFoldFlag = 0x40000000; // FS_CASEFOLD_FL, missing from older headers

bool ComparesBytes(int folderFd)
{
    if (!OnKnownLocalFileSystem(folderFd))
        return false;
    long flags = 0;
    // On a failed ioctl, ENOTTY or EINVAL means the file system keeps no flags and so no case
    // folding; any other error gives no listing.
    if (ioctl(folderFd, FS_IOC_GETFLAGS, &flags) != 0)
        return errno == ENOTTY || errno == EINVAL; // no flags at all: no case folding either
    return (static_cast<unsigned long>(flags) & kCaseFoldFlag) == 0;
}

} // namespace

std::optional<FolderListing> ExactFolderListing(const QString& folder, qsizetype expected)
{
    const QByteArray path = folder.isEmpty() ? QByteArray("/") : EncodeName(folder);
    // Opened for reading, since readdir needs a readable descriptor. After fdopendir succeeds,
    // closedir closes the descriptor.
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
    FolderListing names;
    names.reserve(expected);
    // errno is cleared so that a readdir returning null can be told apart: end of folder or error.
    errno = 0;
    while (const dirent* entry = readdir(dir))
        names.insert(QByteArray(entry->d_name), ListedEntry{entry->d_type, entry->d_ino});
    const bool complete = errno == 0;
    closedir(dir);
    // A listing cut short by a read error would miss names, so none is returned.
    if (!complete)
        return std::nullopt;
    return names;
}

} // namespace Platform
