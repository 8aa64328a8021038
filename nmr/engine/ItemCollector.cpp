#include "engine/ItemCollector.h"

#include "platform/FileNames.h"
#include "platform/FolderReader.h"

#include <cerrno>
#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

CItemCollector::CItemCollector(int kind, bool files, bool subfolders, int& stoppedFlag,
                               int& renameAllFlag, RenameInteraction& questions, FolderListingCache* listingCache)
    : renameKind(kind), processFiles(files), processSubfolders(subfolders), stopped(stoppedFlag),
      renameAll(renameAllFlag), interaction(questions), listingCache(listingCache)
{
}

CItemCollector::~CItemCollector() = default;

void CItemCollector::Collect(const QStringList& paths, DescriptorList& list)
{
    // Folders are always collected so that their contents can be reached.
    const std::size_t first = list.size();
    std::vector<Platform::Attributes> read;
    ListSharedFolders(paths);
    QString lastFolder;
    for (const QString& path : paths) {
        auto item = std::make_unique<CFileDescriptor>(path, renameKind, lastFolder);
        lastFolder = item->folder;
        const auto attributes = ReadTopLevel(*item);
        item->isFolder = attributes.exists && attributes.isFolder;
        if (item->isFolder || processFiles) {
            item->folderIdentity = folders.IdentityOf(item->folder);
            list.push_back(std::move(item));
            read.push_back(attributes);
        }
    }
    RefreshAll(list, first, read, -1);
    listings.clear();
    lastListing = nullptr;
}

// Many paths in one folder (a selection from a file manager): the folder is listed once instead
// of each path being looked up.
void CItemCollector::ListSharedFolders(const QStringList& paths)
{
    listings.clear();
    lastListing = nullptr;
    if (paths.size() < Platform::kListingPaysFrom)
        return;
    QHash<QStringView, int> perFolder;
    QStringView lastFolder;
    int* lastCount = nullptr;
    for (const QString& path : paths) {
        const QStringView folder = QStringView(path).left(std::max<qsizetype>(path.lastIndexOf(u'/'), 0));
        // A selection comes folder by folder: the folder before is looked up once.
        if (!lastCount || folder != lastFolder) {
            lastFolder = folder;
            lastCount = &perFolder[folder];
        }
        ++*lastCount;
    }
    FolderListingCache once;
    FolderListingCache& cache = listingCache ? *listingCache : once;
    for (auto it = perFolder.cbegin(); it != perFolder.cend(); ++it)
        if (it.value() >= Platform::kListingPaysFrom)
            listings.insert(it.key().toString(), {cache.Listing(it.key().toString(), it.value())});
    for (auto it = listings.begin(); it != listings.end(); ++it) {
        const auto& listing = it->listing;
        if (!listing)
            continue;
        const auto sample = std::find_if(listing->cbegin(), listing->cend(),
                                         [](const Platform::ListedEntry& entry) { return entry.type == DT_REG; });
        const int folderFd = folders.Open(it.key());
        it->inodesHold = sample != listing->cend() && folderFd >= 0 &&
                         Platform::ListedInodeHolds(folderFd, sample.key(), sample->inode, folders.IdentityOf(it.key()));
    }
}

const CItemCollector::SharedListing* CItemCollector::ListingOf(const QString& folder)
{
    if (!lastListing || folder != lastListed) {
        const auto found = listings.constFind(folder);
        lastListed = folder;
        lastListing = found == listings.constEnd() ? nullptr : &*found;
    }
    return lastListing;
}

// Entries of one folder are read relative to it: its path is resolved once, not once per item.
Platform::Attributes CItemCollector::ReadTopLevel(CFileDescriptor& item)
{
    if (item.name.isEmpty()) // the path names no entry of a folder ("dir/", or no '/' at all)
        return Platform::ReadAttributes(item.fullPath);
    const SharedListing* shared = ListingOf(item.folder);
    if (shared && shared->listing) {
        const Platform::FolderListing& listing = *shared->listing;
        // Looked up by bytes encoded into room kept from item to item; a name found shares the
        // listing's bytes.
        Platform::EncodeNameInto(encodedName, item.name);
        const auto entry = listing.constFind(encodedName);
        if (entry == listing.constEnd()) {
            item.rawName = QByteArray(encodedName.constData(), encodedName.size());
            return {false, false, false, ENOENT};
        }
        item.rawName = entry.key();
        Platform::Attributes attributes;
        if (entry->type == DT_REG && shared->inodesHold)
            item.listedInode = entry->inode;
        if (Platform::AttributesFromEntryType(entry->type, attributes))
            return attributes;
    }
    if (item.rawName.isEmpty())
        item.rawName = Platform::EncodeName(item.name);
    return Platform::ReadAttributesIn(folders, item.folder, item.name, item.rawName);
}

// The attributes read with each item stand for the second look the collection takes at it: nothing
// has been renamed in between.
void CItemCollector::RefreshAll(DescriptorList& items, std::size_t first,
                                const std::vector<Platform::Attributes>& read, int parentFd)
{
    for (std::size_t i = first; i < items.size(); ++i) {
        if (stopped)
            break;
        Refresh(*items[i], read[i - first], parentFd);
    }
}

void CItemCollector::Refresh(CFileDescriptor& item, const Platform::Attributes& attributes, int parentFd)
{
    if (!attributes.exists) {
        ReportAccess(item.fullPath, attributes.error);
        return;
    }
    sawLink = sawLink || attributes.isLink;
    if (!attributes.isFolder)
        return;
    item.isFolder = 1;
    if (processSubfolders && !attributes.isLink)
        CollectContents(item, parentFd);
}

// A subfolder is opened in the folder it was listed in, never through a path that something
// swapped for a link meanwhile; its entries remember which folder they were listed in.
void CItemCollector::CollectContents(CFileDescriptor& folder, int parentFd)
{
    auto kept = std::make_unique<DescriptorList>();
    std::vector<Platform::Attributes> read;
    const int fd = ReadEntries(folder, parentFd, *kept, read);
    const Platform::FileIdentity identity = fd >= 0 ? Platform::ReadIdentityOf(fd) : Platform::FileIdentity();
    for (const auto& child : *kept)
        child->folderIdentity = identity;
    TrustListedInodes(*kept, fd, identity);
    RefreshAll(*kept, 0, read, fd);
    if (fd >= 0)
        close(fd);
    folder.children = std::move(kept);
}

int CItemCollector::ReadEntries(CFileDescriptor& folder, int parentFd, DescriptorList& kept,
                                std::vector<Platform::Attributes>& read)
{
    Platform::FolderReader reader;
    if (parentFd < 0 && !folder.rawName.isEmpty())
        parentFd = folders.Open(folder.folder, folder.folderIdentity);
    const int error = folder.rawName.isEmpty() ? reader.Open(folder.fullPath)
                      : parentFd < 0          ? errno
                                              : reader.OpenAt(parentFd, folder.rawName);
    if (error) {
        ReportAccess(folder.fullPath, error);
        return -1;
    }
    const int fd = fcntl(reader.Fd(), F_DUPFD_CLOEXEC, 0);
    // A folder that fails every read must not hold the run in a loop of reports.
    int errorsInRow = 0;
    Platform::FolderReader::Entry entry;
    while (!stopped) {
        const auto status = reader.Next(entry);
        if (status == Platform::FolderReader::Status::End)
            break;
        if (status == Platform::FolderReader::Status::Error) {
            ReportAccess(folder.fullPath, reader.error());
            if (++errorsInRow >= 3)
                break;
            continue;
        }
        errorsInRow = 0;
        auto item = std::make_unique<CFileDescriptor>(folder.fullPath, entry.name, renameKind);
        item->rawName = entry.rawName;
        item->listedInode = entry.regularFile ? entry.inode : 0;
        item->isFolder = entry.attributes.exists && entry.attributes.isFolder;
        if (item->isFolder || processFiles) {
            kept.push_back(std::move(item));
            read.push_back(entry.attributes);
        }
    }
    if (const int closeError = reader.Close())
        ReportAccess(folder.fullPath, closeError);
    return fd;
}

// One file of each folder is read to see whether the listing's inode numbers can stand for the
// files' identities.
void CItemCollector::TrustListedInodes(DescriptorList& items, int folderFd, const Platform::FileIdentity& folder)
{
    const auto sample = std::find_if(items.begin(), items.end(), [](const auto& item) { return item->listedInode != 0; });
    if (sample == items.end())
        return;
    if (folderFd >= 0 && Platform::ListedInodeHolds(folderFd, (*sample)->rawName, (*sample)->listedInode, folder))
        return;
    for (const auto& item : items)
        item->listedInode = 0;
}

void CItemCollector::ReportAccess(const QString& path, int code)
{
    reported = true;
    const int choice = interaction.ReportAccessError(path, code);
    // The answer may have taken long enough for folders to move.
    folders.Clear();
    if (choice == ChoiceSkipAll) {
        stopped = 1;
        renameAll = 0;
    }
}
