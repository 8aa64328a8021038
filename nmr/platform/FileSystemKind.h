#pragma once

#include <QString>

namespace Platform {

// Whether an open file or folder lies on one of the local file systems whose behaviour is known
// exactly: ext2/3/4, btrfs, xfs, tmpfs and f2fs. They compare names byte for byte (unless a folder
// asks for case folding) and stamp times from the kernel's clock, to within one tick of it. False
// for anything else: vfat, network shares, FUSE, an unknown type.
bool OnKnownLocalFileSystem(int fd);
bool OnKnownLocalFileSystem(const QString& path);

} // namespace Platform
