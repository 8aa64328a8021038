#include "engine/CollectionSnapshot.h"

#include "platform/FileNames.h"

#include <QSet>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Longer than the coarsest clock of a file system in use (FAT keeps times in steps of 2 s).
constexpr time_t SettledSeconds = 3;

std::unique_ptr<CFileDescriptor> CopyCollected(const CFileDescriptor& item)
{
    auto copy = std::make_unique<CFileDescriptor>(item, item.renameKind);
    copy->rawName = item.rawName;
    if (item.children) {
        copy->children = std::make_unique<DescriptorList>();
        copy->children->reserve(item.children->size());
        for (const auto& child : *item.children)
            copy->children->push_back(CopyCollected(*child));
    }
    return copy;
}

// The folders a collection read: those of the listed items and every folder whose contents it
// collected.
void AddFoldersRead(const CFileDescriptor& item, QSet<QString>& folders)
{
    if (!item.children)
        return;
    folders.insert(item.fullPath);
    for (const auto& child : *item.children)
        AddFoldersRead(*child, folders);
}

bool Before(const timespec& a, const timespec& b)
{
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

} // namespace

bool CCollectionSnapshot::FolderState::operator==(const FolderState& other) const
{
    return device == other.device && inode == other.inode && changed.tv_sec == other.changed.tv_sec &&
           changed.tv_nsec == other.changed.tv_nsec && modified.tv_sec == other.modified.tv_sec &&
           modified.tv_nsec == other.modified.tv_nsec;
}

timespec CCollectionSnapshot::Now()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now;
}

bool CCollectionSnapshot::ReadState(const QString& path, FolderState& state)
{
    struct statx info {};
    const QByteArray encoded = path.isEmpty() ? QByteArray("/") : Platform::EncodeName(path);
    if (statx(AT_FDCWD, encoded.constData(), AT_NO_AUTOMOUNT, STATX_INO | STATX_CTIME | STATX_MTIME, &info) != 0 ||
        (info.stx_mask & (STATX_CTIME | STATX_MTIME)) != (STATX_CTIME | STATX_MTIME))
        return false;
    state.path = path;
    state.device = (quint64(info.stx_dev_major) << 32) | info.stx_dev_minor;
    state.inode = info.stx_ino;
    state.changed = {static_cast<time_t>(info.stx_ctime.tv_sec), static_cast<long>(info.stx_ctime.tv_nsec)};
    state.modified = {static_cast<time_t>(info.stx_mtime.tv_sec), static_cast<long>(info.stx_mtime.tv_nsec)};
    return true;
}

void CCollectionSnapshot::Store(const Key& newKey, const DescriptorList& collected, timespec started)
{
    Clear();
    QSet<QString> paths;
    for (const auto& item : collected) {
        paths.insert(item->folder);
        AddFoldersRead(*item, paths);
    }
    const timespec settled{started.tv_sec - SettledSeconds, started.tv_nsec};
    std::vector<FolderState> states;
    states.reserve(static_cast<std::size_t>(paths.size()));
    for (const QString& path : std::as_const(paths)) {
        FolderState state;
        if (!ReadState(path, state) || !Before(state.changed, settled))
            return;
        states.push_back(state);
    }
    items.reserve(collected.size());
    for (const auto& item : collected)
        items.push_back(CopyCollected(*item));
    folders = std::move(states);
    key = newKey;
    kept = true;
}

bool CCollectionSnapshot::Reuse(const Key& wanted, DescriptorList& list) const
{
    if (!kept || !(wanted == key))
        return false;
    for (const FolderState& folder : folders) {
        FolderState now;
        if (!ReadState(folder.path, now) || !(now == folder))
            return false;
    }
    list.reserve(list.size() + items.size());
    for (const auto& item : items)
        list.push_back(CopyCollected(*item));
    return true;
}

void CCollectionSnapshot::Clear()
{
    kept = false;
    items.clear();
    folders.clear();
    key = Key();
}
