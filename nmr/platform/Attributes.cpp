/*
 * Reads whether a directory entry exists, is a link, and is or points to a folder, without
 * following the link for the entry itself. Whole paths go through ReadAttributes, and entries of
 * an open folder go through ReadAttributesAt. ReadAttributesIn uses the folder's descriptor from
 * FolderHandles and falls back to the whole path when that folder cannot be opened.
 * AttributesFromEntryType fills the same struct from a listing's d_type when that type alone
 * settles it.
 */
#include "platform/Attributes.h"

#include "platform/FileNames.h"
#include "platform/FolderHandles.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace Platform {

Attributes ReadAttributesAt(int dirFd, const QByteArray& rawName)
{
    Attributes result;
    struct statx info {};
    // Only the type is asked for: a file system may then skip the rest.
    if (statx(dirFd, rawName.constData(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_TYPE, &info) != 0) {
        // On failure only error is set; exists, isFolder and isLink stay false.
        result.error = errno;
        return result;
    }
    result.exists = true;
    result.isLink = S_ISLNK(info.stx_mode);
    if (result.isLink) {
        struct statx target {};
        // A dangling link is a file.
        result.isFolder = statx(dirFd, rawName.constData(), AT_NO_AUTOMOUNT, STATX_TYPE, &target) == 0 &&
                          S_ISDIR(target.stx_mode);
    } else {
        result.isFolder = S_ISDIR(info.stx_mode);
    }
    return result;
}

Attributes ReadAttributes(const QString& path)
{
    // An empty path yields ENOENT without any system call.
    if (path.isEmpty()) {
        Attributes result;
        result.error = ENOENT;
        return result;
    }
    return ReadAttributesAt(AT_FDCWD, EncodeName(path));
}

Attributes ReadAttributesIn(FolderHandles& handles, const QString& folder, const QString& name,
                            const QByteArray& rawName)
{
    const int fd = handles.Open(folder);
    if (fd < 0) // the whole path tells why it cannot be reached
        return ReadAttributes(PathIn(folder, name));
    return ReadAttributesAt(fd, rawName);
}

bool AttributesFromEntryType(unsigned char entryType, Attributes& attributes)
{
    // For these types attributes is left untouched and the caller must read the entry.
    if (entryType == DT_UNKNOWN || entryType == DT_LNK)
        return false;
    attributes = Attributes();
    attributes.exists = true;
    attributes.isFolder = entryType == DT_DIR;
    return true;
}

} // namespace Platform
