/*
 * Reads an entry's identity through statx: its device, inode and file-type bits, plus its birth
 * time in nanoseconds when the file system reports one. It can read either a name inside an open
 * folder, without following links, or an open descriptor. A failed read returns a default
 * FileIdentity. ListedInodeHolds checks that a listed name still refers to a regular file with
 * that inode on the folder's device.
 */
#include "platform/FileIdentity.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace Platform {

namespace {

constexpr unsigned kWanted = STATX_TYPE | STATX_INO | STATX_BTIME;

FileIdentity FromStatx(const struct statx& info)
{
    FileIdentity identity;
    identity.device = makedev(info.stx_dev_major, info.stx_dev_minor);
    identity.inode = info.stx_ino;
    identity.kind = info.stx_mode & S_IFMT;
    if (info.stx_mask & STATX_BTIME)
        identity.bornNs = static_cast<qint64>(info.stx_btime.tv_sec) * 1000000000 + info.stx_btime.tv_nsec;
    return identity;
}

} // namespace

FileIdentity ReadIdentityAt(int dirFd, const QByteArray& rawName)
{
    struct statx info {};
    if (statx(dirFd, rawName.constData(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, kWanted, &info) != 0)
        return {};
    return FromStatx(info);
}

FileIdentity ReadIdentityOf(int fd)
{
    struct statx info {};
    if (statx(fd, "", AT_EMPTY_PATH, kWanted, &info) != 0)
        return {};
    return FromStatx(info);
}

// Returns false when the folder's identity is unknown or the entry is not a regular file.
bool ListedInodeHolds(int dirFd, const QByteArray& rawName, quint64 listedInode, const FileIdentity& folder)
{
    const FileIdentity read = ReadIdentityAt(dirFd, rawName);
    return folder.Known() && read.device == folder.device && read.inode == listedInode && read.kind == S_IFREG;
}

} // namespace Platform
