#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace Platform {

// Which item a name stood for: its device, inode and kind, and its birth time where the file
// system keeps one, so that an inode number used again for a new file is not taken for the old.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    quint32 kind = 0;      // the S_IFMT bits of its mode
    qint64 bornNs = 0;     // birth time in nanoseconds since the epoch; 0 where unknown

    bool Known() const { return inode != 0; }
    // Unknown birth times do not tell two items apart.
    bool SameItem(const FileIdentity& other) const
    {
        return Known() && device == other.device && inode == other.inode && kind == other.kind &&
               (bornNs == 0 || other.bornNs == 0 || bornNs == other.bornNs);
    }
};

// The entry rawName of the open folder dirFd (AT_FDCWD: a path) itself, never what a link points
// to; an unknown identity with errno set when it cannot be read.
FileIdentity ReadIdentityAt(int dirFd, const QByteArray& rawName);
// The open item fd.
FileIdentity ReadIdentityOf(int fd);
// Whether a folder listing's inode number for its regular file rawName is the one the file system
// reports, on the device of the folder: true on most file systems, not on all (a union of layers).
bool ListedInodeHolds(int dirFd, const QByteArray& rawName, quint64 listedInode, const FileIdentity& folder);

} // namespace Platform
