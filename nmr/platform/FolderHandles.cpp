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

int FolderHandles::Open(const QString& folder)
{
    // Items of one folder mostly come one after another.
    if (lastFd >= 0 && folder == lastFolder)
        return lastFd;
    int fd = open.value(folder, -1);
    if (fd < 0) {
        const QByteArray path = folder.isEmpty() ? QByteArray("/") : EncodeName(folder);
        // O_PATH: the descriptor only names the folder, which needs no read permission, just as
        // a path through it would not.
        fd = ::open(path.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return -1;
        if (open.size() >= MostOpen)
            Clear();
        open.insert(folder, fd);
    }
    lastFolder = folder;
    lastFd = fd;
    return fd;
}

void FolderHandles::Clear()
{
    for (const int fd : std::as_const(open))
        ::close(fd);
    open.clear();
    lastFolder.clear();
    lastFd = -1;
}

} // namespace Platform
