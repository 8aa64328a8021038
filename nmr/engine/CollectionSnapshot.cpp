/*
 * Keeps a deep copy of a collected item tree with a stamp of every folder it read, so an equal
 * later request can copy it back instead of collecting again. Store gathers each listed item's
 * parent folder and every folder whose children were collected, and keeps nothing if any stamp
 * cannot be read or is not settled before the collection began. Reuse rechecks every stamp against
 * the disk and appends fresh copies only when all still match.
 */
#include "engine/CollectionSnapshot.h"

#include <QSet>

namespace {

std::unique_ptr<CFileDescriptor> CopyCollected(const CFileDescriptor& item)
{
    // The source constructor leaves out rawName, so it is copied here; listedInode, incomplete,
    // newName and details are not carried over.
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
    // Only an item with children counts as a folder read; a listed file adds just its parent,
    // through Store.
    if (!item.children)
        return;
    folders.insert(item.fullPath);
    for (const auto& child : *item.children)
        AddFoldersRead(*child, folders);
}

} // namespace

void CCollectionSnapshot::Store(const Key& newKey, const DescriptorList& collected, timespec started)
{
    // Cleared first, so any early return below leaves nothing kept.
    Clear();
    QSet<QString> paths;
    for (const auto& item : collected) {
        paths.insert(item->folder);
        AddFoldersRead(*item, paths);
    }
    std::vector<FolderState> states;
    states.reserve(static_cast<std::size_t>(paths.size()));
    for (const QString& path : std::as_const(paths)) {
        const std::optional<FolderStamp> stamp = FolderStamp::Read(path);
        // One unreadable folder, or one changed within a clock step of started, abandons the whole
        // store.
        if (!stamp || !stamp->SettledBefore(started))
            return;
        states.push_back({path, *stamp});
    }
    items.reserve(collected.size());
    for (const auto& item : collected)
        items.push_back(CopyCollected(*item));
    // The snapshot becomes valid only after every folder passed.
    folders = std::move(states);
    key = newKey;
    kept = true;
}

bool CCollectionSnapshot::Reuse(const Key& wanted, DescriptorList& list) const
{
    if (!kept || !(wanted == key))
        return false;
    for (const FolderState& folder : folders)
        if (FolderStamp::Read(folder.path) != folder.stamp)
            return false;
    // Copies are appended, so entries already in list stay ahead of them.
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
