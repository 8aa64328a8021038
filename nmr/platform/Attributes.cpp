#include "platform/Attributes.h"

#include "platform/FileNames.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace Platform {

Attributes ReadAttributesAt(int dirFd, const QByteArray& rawName)
{
    Attributes result;
    struct stat info {};
    if (fstatat(dirFd, rawName.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
        result.error = errno;
        return result;
    }
    result.exists = true;
    result.isLink = S_ISLNK(info.st_mode);
    if (result.isLink) {
        struct stat target {};
        // A dangling link is a file.
        result.isFolder = fstatat(dirFd, rawName.constData(), &target, 0) == 0 && S_ISDIR(target.st_mode);
    } else {
        result.isFolder = S_ISDIR(info.st_mode);
    }
    return result;
}

Attributes ReadAttributes(const QString& path)
{
    if (path.isEmpty()) {
        Attributes result;
        result.error = ENOENT;
        return result;
    }
    return ReadAttributesAt(AT_FDCWD, EncodeName(path));
}

} // namespace Platform
