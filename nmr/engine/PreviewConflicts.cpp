#include "engine/PreviewConflicts.h"

#include "engine/PreviewRows.h"
#include "platform/FileNames.h"
#include "platform/FolderHandles.h"
#include "platform/MoveFile.h"
#include "platform/Translate.h"

#include <QSet>
#include <climits>
#include <deque>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace {

// Below this many names one thread asks the disk; above, two share the work (a keystroke at
// 100,000 items would otherwise wait on 100,000 lookups in a row).
constexpr std::size_t kSharedLookups = 4096;

// A new name to look for on disk, with its bytes there.
struct Wanted {
    const CFileDescriptor* item;
    QByteArray encodedName;
};

bool ExistsOnDisk(Platform::FolderHandles& folders, const Wanted& wanted)
{
    struct stat status;
    const int folderFd = folders.Open(wanted.item->folder);
    if (folderFd < 0)
        return lstat(Platform::EncodeName(Platform::PathIn(wanted.item->folder, wanted.item->newName)).constData(), &status) == 0;
    return fstatat(folderFd, wanted.encodedName.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0;
}

// Which of the new names exist on disk: from one listing of a folder that many of them are in,
// else looked up one by one relative to their folders.
std::vector<char> ExistingNames(const std::vector<Wanted>& items, FolderListingCache& cache)
{
    QHash<QString, int> perFolder;
    for (const Wanted& wanted : items)
        ++perFolder[wanted.item->folder];
    QHash<QString, std::shared_ptr<const Platform::FolderListing>> listings;
    QSet<QString> listed;
    for (auto it = perFolder.cbegin(); it != perFolder.cend(); ++it)
        if (it.value() >= Platform::kListingPaysFrom) {
            listings.insert(it.key(), cache.Listing(it.key()));
            listed.insert(it.key());
        }
    cache.KeepOnly(listed);

    std::vector<char> exists(items.size(), 0);
    std::vector<std::size_t> lookups;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto listing = listings.constFind(items[i].item->folder);
        if (listing != listings.constEnd() && *listing)
            exists[i] = (*listing)->contains(items[i].encodedName) ? 1 : 0;
        else
            lookups.push_back(i);
    }
    auto lookUp = [&](std::size_t from, std::size_t to) {
        Platform::FolderHandles folders;
        for (std::size_t k = from; k < to; ++k)
            exists[lookups[k]] = ExistsOnDisk(folders, items[lookups[k]]) ? 1 : 0;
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

PreviewConflicts FindPreviewConflicts(const DescriptorList& list, bool showFiles, bool showFolders,
                                      FolderListingCache* listings)
{
    std::vector<const CFileDescriptor*> renamed;
    ForEachPreviewRow(list, showFiles, showFolders, [&renamed](const PreviewRow& row) {
        if (!row.changeTo.isEmpty())
            renamed.push_back(row.item);
        return true;
    });
    // Names are compared within their folder: no path is built for each item. Items of a folder
    // mostly come one after another, so the folder's entry is looked up once per run of them.
    struct FolderNames {
        QSet<QStringView> leaving;
        QHash<QStringView, const CFileDescriptor*> targets;
    };
    std::deque<FolderNames> folders; // stays in place as it grows
    QHash<QStringView, FolderNames*> perFolder;
    FolderNames* current = nullptr;
    QStringView currentFolder;
    auto namesOf = [&](const CFileDescriptor* item) -> FolderNames& {
        if (!current || item->folder != currentFolder) {
            FolderNames*& entry = perFolder[item->folder];
            if (!entry)
                entry = &folders.emplace_back();
            current = entry;
            currentFolder = item->folder;
        }
        return *current;
    };
    for (const CFileDescriptor* item : renamed)
        namesOf(item).leaving.insert(item->name);
    for (FolderNames& names : folders)
        names.targets.reserve(names.leaving.size());

    PreviewConflicts conflicts;
    std::vector<Wanted> onDisk; // new names only the disk can tell about
    onDisk.reserve(renamed.size());
    for (const CFileDescriptor* item : renamed) {
        if (Platform::ComponentError(item->newName) != 0) {
            conflicts.insert(item, {PreviewConflict::Kind::IllegalName});
            continue;
        }
        QByteArray encodedName = Platform::EncodeName(item->newName);
        if (encodedName.size() > NAME_MAX) {
            conflicts.insert(item, {PreviewConflict::Kind::TooLong});
            continue;
        }
        FolderNames& names = namesOf(item);
        const auto first = names.targets.constFind(item->newName);
        if (first != names.targets.constEnd()) {
            conflicts.insert(item, {PreviewConflict::Kind::SameNewName, first.value()});
            continue;
        }
        if (!names.leaving.contains(item->newName))
            onDisk.push_back({item, std::move(encodedName)});
        names.targets.insert(item->newName, item);
    }
    FolderListingCache once;
    const std::vector<char> exists = ExistingNames(onDisk, listings ? *listings : once);
    for (std::size_t i = 0; i < onDisk.size(); ++i)
        if (exists[i])
            conflicts.insert(onDisk[i].item, {PreviewConflict::Kind::Exists});
    return conflicts;
}

QString SameNewNameText(const QString& other)
{
    return Tr("Same new name as %1").arg(other);
}

QString ConflictText(const PreviewConflict& conflict)
{
    switch (conflict.kind) {
    case PreviewConflict::Kind::SameNewName:
        return SameNewNameText(conflict.earlier ? conflict.earlier->name : QString());
    case PreviewConflict::Kind::Exists:
        return Tr("Exists");
    case PreviewConflict::Kind::IllegalName:
        return Tr("Illegal name");
    case PreviewConflict::Kind::TooLong:
        return Tr("Too long");
    }
    return QString();
}

QString PreviewMark(const PreviewConflicts& conflicts, const CFileDescriptor* item, const QString& changeTo)
{
    if (const auto conflict = conflicts.constFind(item); conflict != conflicts.constEnd())
        return ConflictText(conflict.value());
    return Platform::HasEscapedBytes(changeTo) ? Tr("Not UTF-8") : QString();
}
