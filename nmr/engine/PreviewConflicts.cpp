#include "engine/PreviewConflicts.h"

#include "engine/PreviewRows.h"
#include "platform/FileNames.h"
#include "platform/FolderHandles.h"
#include "platform/FolderListing.h"
#include "platform/MoveFile.h"

#include <QSet>
#include <climits>
#include <optional>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace {

// Below this many names one thread asks the disk; above, two share the work (a keystroke at
// 100,000 items would otherwise wait on 100,000 lookups in a row).
constexpr std::size_t kSharedLookups = 4096;

bool ExistsOnDisk(Platform::FolderHandles& folders, const CFileDescriptor& item)
{
    struct stat status;
    const int folderFd = folders.Open(item.folder);
    if (folderFd < 0)
        return lstat(Platform::EncodeName(item.folder + u'/' + item.newName).constData(), &status) == 0;
    return fstatat(folderFd, Platform::EncodeName(item.newName).constData(), &status, AT_SYMLINK_NOFOLLOW) == 0;
}

// Which of the items' new names exist on disk: from one listing of a folder that many of them
// are in, else looked up one by one relative to their folders.
std::vector<char> ExistingNames(const std::vector<const CFileDescriptor*>& items)
{
    QHash<QString, int> perFolder;
    for (const CFileDescriptor* item : items)
        ++perFolder[item->folder];
    QHash<QString, std::optional<Platform::FolderListing>> listings;
    for (auto it = perFolder.cbegin(); it != perFolder.cend(); ++it)
        if (it.value() >= Platform::kListingPaysFrom)
            listings.insert(it.key(), Platform::ExactFolderListing(it.key()));

    std::vector<char> exists(items.size(), 0);
    std::vector<std::size_t> lookups;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto listing = listings.constFind(items[i]->folder);
        if (listing != listings.constEnd() && listing.value())
            exists[i] = listing.value()->contains(Platform::EncodeName(items[i]->newName)) ? 1 : 0;
        else
            lookups.push_back(i);
    }
    auto lookUp = [&](std::size_t from, std::size_t to) {
        Platform::FolderHandles folders;
        for (std::size_t k = from; k < to; ++k)
            exists[lookups[k]] = ExistsOnDisk(folders, *items[lookups[k]]) ? 1 : 0;
    };
    if (lookups.size() < kSharedLookups) {
        lookUp(0, lookups.size());
        return exists;
    }
    const std::size_t half = lookups.size() / 2;
    std::thread other(lookUp, half, lookups.size());
    lookUp(0, half);
    other.join();
    return exists;
}

} // namespace

PreviewConflicts FindPreviewConflicts(const DescriptorList& list, bool showFiles, bool showFolders)
{
    std::vector<const CFileDescriptor*> renamed;
    ForEachPreviewRow(list, showFiles, showFolders, [&renamed](const PreviewRow& row) {
        if (!row.changeTo.isEmpty())
            renamed.push_back(row.item);
        return true;
    });
    QSet<QString> leaving;
    leaving.reserve(static_cast<qsizetype>(renamed.size()));
    for (const CFileDescriptor* item : renamed)
        leaving.insert(item->fullPath);

    PreviewConflicts conflicts;
    QHash<QString, const CFileDescriptor*> targets;
    targets.reserve(static_cast<qsizetype>(renamed.size()));
    std::vector<const CFileDescriptor*> onDisk; // new names only the disk can tell about
    for (const CFileDescriptor* item : renamed) {
        if (Platform::ComponentError(item->newName) != 0) {
            conflicts.insert(item, QStringLiteral("Illegal name"));
            continue;
        }
        if (Platform::EncodeName(item->newName).size() > NAME_MAX) {
            conflicts.insert(item, QStringLiteral("Too long"));
            continue;
        }
        const QString target = item->folder + u'/' + item->newName;
        const auto first = targets.constFind(target);
        if (first != targets.constEnd()) {
            conflicts.insert(item, QStringLiteral("Same new name as ") + first.value()->name);
            continue;
        }
        if (!leaving.contains(target))
            onDisk.push_back(item);
        targets.insert(target, item);
    }
    const std::vector<char> exists = ExistingNames(onDisk);
    for (std::size_t i = 0; i < onDisk.size(); ++i)
        if (exists[i])
            conflicts.insert(onDisk[i], QStringLiteral("Exists"));
    return conflicts;
}
