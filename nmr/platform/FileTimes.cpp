#include "platform/FileTimes.h"

#include "platform/FileNames.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace Platform {

std::optional<FileTimes> ReadFileTimes(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    const QByteArray encoded = Platform::EncodeName(path);
    struct statx status {};
    if (statx(AT_FDCWD, encoded.constData(), AT_STATX_SYNC_AS_STAT,
              STATX_MTIME | STATX_ATIME | STATX_BTIME, &status) != 0)
        return std::nullopt;
    FileTimes times;
    times.modification = status.stx_mtime.tv_sec;
    times.access = status.stx_atime.tv_sec;
    // Not every file system keeps a birth time (tmpfs, older ext and network mounts).
    times.creation = (status.stx_mask & STATX_BTIME) ? status.stx_btime.tv_sec : times.modification;
    return times;
}

} // namespace Platform
