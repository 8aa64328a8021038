/*
 * Reads a folder's device, inode, change and modification times with statx and compares two
 * readings field by field. SettledBefore tells whether the change time lies more than one clock
 * step before a real-time moment taken with Now, the step being 100 ms on known local file systems
 * and 3 s elsewhere. An equal stamp can mean an unchanged folder only once it was settled, since a
 * change inside the same step may leave the times as they were.
 */
#include "engine/FolderStamp.h"

#include "platform/FileNames.h"
#include "platform/FileSystemKind.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Longer than a step of the clock that stamps a folder's times: the kernel's tick (at most 10 ms)
// on the local file systems known exactly; elsewhere longer than the coarsest in use (FAT keeps
// times in steps of 2 s).
constexpr long kSettledOnKnownLocalMs = 100;
constexpr long kSettledElsewhereMs = 3000;

// Subtracts in seconds and nanoseconds, borrowing a second when nanoseconds go negative: {10 s,
// 50,000,000 ns} minus 100 ms gives {9 s, 950,000,000 ns}.
timespec MillisecondsBefore(timespec time, long milliseconds)
{
    time.tv_sec -= milliseconds / 1000;
    time.tv_nsec -= (milliseconds % 1000) * 1000000L;
    if (time.tv_nsec < 0) {
        time.tv_nsec += 1000000000L;
        --time.tv_sec;
    }
    return time;
}

bool Before(const timespec& a, const timespec& b)
{
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

bool Same(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

} // namespace

std::optional<FolderStamp> FolderStamp::Read(const QString& path)
{
    struct statx info {};
    // An empty path stands for the root folder, here and in the file system check below.
    const QByteArray encoded = path.isEmpty() ? QByteArray("/") : Platform::EncodeName(path);
    // No automount is triggered, and a reading missing either time counts as unreadable rather
    // than comparing zeros.
    if (statx(AT_FDCWD, encoded.constData(), AT_NO_AUTOMOUNT, STATX_INO | STATX_CTIME | STATX_MTIME, &info) != 0 ||
        (info.stx_mask & (STATX_CTIME | STATX_MTIME)) != (STATX_CTIME | STATX_MTIME))
        return std::nullopt;
    FolderStamp stamp;
    // Major number in the high 32 bits, minor in the low, so distinct devices give distinct
    // values.
    stamp.device = (quint64(info.stx_dev_major) << 32) | info.stx_dev_minor;
    stamp.inode = info.stx_ino;
    stamp.changed = {static_cast<time_t>(info.stx_ctime.tv_sec), static_cast<long>(info.stx_ctime.tv_nsec)};
    stamp.modified = {static_cast<time_t>(info.stx_mtime.tv_sec), static_cast<long>(info.stx_mtime.tv_nsec)};
    stamp.knownLocal = Platform::OnKnownLocalFileSystem(path.isEmpty() ? QStringLiteral("/") : path);
    return stamp;
}

timespec FolderStamp::Now()
{
    timespec now{};
    // The same real-time clock the file system uses for its times, so the two can be compared.
    clock_gettime(CLOCK_REALTIME, &now);
    return now;
}

bool FolderStamp::SettledBefore(const timespec& moment) const
{
    // Only the change time is checked: on a known local system with moment 10.000 s, the folder
    // must have changed before 9.900 s.
    return Before(changed, MillisecondsBefore(moment, knownLocal ? kSettledOnKnownLocalMs : kSettledElsewhereMs));
}

bool FolderStamp::operator==(const FolderStamp& other) const
{
    // knownLocal is not compared; the other four fields must all match exactly.
    return device == other.device && inode == other.inode && Same(changed, other.changed) &&
           Same(modified, other.modified);
}
