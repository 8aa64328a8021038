#include "platform/FolderHandles.h"

#include "platform/FileNames.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace Platform {

FolderHandles::~FolderHandles()
{
    Clear();
}

int FolderHandles::Open(const QString& folder, const FileIdentity& expected)
{
    // Items of one folder mostly come one after another.
    if (lastFd >= 0 && folder == lastFolder && (!expected.Known() || expected.SameItem(lastIdentity)))
        return lastFd;
    Handle handle = open.value(folder, Handle{-1, {}});
    if (handle.fd < 0 || (expected.Known() && !expected.SameItem(handle.identity))) {
        const QByteArray path = folder.isEmpty() ? QByteArray("/") : EncodeName(folder);
        // O_PATH: the descriptor only names the folder, which needs no read permission, just as
        // a path through it would not.
        const int fd = ::open(path.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return -1;
        const FileIdentity identity = ReadIdentityOf(fd);
        if (expected.Known() && !expected.SameItem(identity)) {
            ::close(fd);
            errno = ESTALE;
            return -1;
        }
        if (handle.fd >= 0) // the path stands for another folder now
            ::close(open.take(folder).fd);
        if (open.size() >= MostOpen)
            Clear();
        handle = {fd, identity};
        open.insert(folder, handle);
    }
    lastFolder = folder;
    lastFd = handle.fd;
    lastIdentity = handle.identity;
    return handle.fd;
}

FileIdentity FolderHandles::IdentityOf(const QString& folder)
{
    return Open(folder) < 0 ? FileIdentity() : lastIdentity;
}

void FolderHandles::Clear()
{
    for (const Handle& handle : std::as_const(open))
        ::close(handle.fd);
    open.clear();
    lastFolder.clear();
    lastFd = -1;
}

} // namespace Platform
