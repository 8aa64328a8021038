#pragma once

#include "engine/FileDescriptor.h"
#include "engine/FolderListingCache.h"
#include "engine/RenameInteraction.h"
#include "platform/Attributes.h"
#include "platform/FolderHandles.h"

#include <QStringList>
#include <memory>
#include <vector>

// Builds the descriptors of a run from the user's paths, with the contents of folders when asked.
// Each item's attributes are read once. Problems are reported as access errors; "Skip All" in a
// report sets stopped and ends collecting.
class CItemCollector {
public:
    // listingCache, where given, lends and keeps the folder listings.
    CItemCollector(int renameKind, bool processFiles, bool processSubfolders, int& stopped,
                   int& renameAll, RenameInteraction& interaction, FolderListingCache* listingCache = nullptr);
    ~CItemCollector();

    void Collect(const QStringList& paths, DescriptorList& list);
    // Nothing was reported and no link was met: the collection stands for the disk as long as
    // its folders do not change.
    bool Clean() const { return !reported && !sawLink; }

private:
    void ListSharedFolders(const QStringList& paths);
    Platform::Attributes ReadTopLevel(CFileDescriptor& item);
    // parentFd: the open folder holding folder, or -1 for an item the user named.
    void CollectContents(CFileDescriptor& folder, int parentFd);
    // A descriptor of the folder read (the caller closes it), or -1 when it could not be read.
    int ReadEntries(CFileDescriptor& folder, int parentFd, DescriptorList& kept,
                    std::vector<Platform::Attributes>& read);
    // Refresh for items[first...], read[i] holding what was read with items[first + i].
    void RefreshAll(DescriptorList& items, std::size_t first, const std::vector<Platform::Attributes>& read,
                    int parentFd);
    // Reports an item that could not be read; descends into a real folder. Links are never
    // descended into.
    void Refresh(CFileDescriptor& item, const Platform::Attributes& attributes, int parentFd);
    void ReportAccess(const QString& path, int code);
    void TrustListedInodes(DescriptorList& items, int folderFd, const Platform::FileIdentity& folder);

    int renameKind;
    bool processFiles;
    bool processSubfolders;
    int& stopped;
    int& renameAll;
    RenameInteraction& interaction;
    Platform::FolderHandles folders;
    // Folders listed once for the many paths of a collection that lie in them.
    struct SharedListing {
        std::shared_ptr<const Platform::FolderListing> listing;
        bool inodesHold = false; // its inode numbers stand for its files' identities
    };
    QHash<QString, SharedListing> listings;
    // The folder the last item was looked up in: a selection comes folder by folder.
    QString lastListed;
    const SharedListing* lastListing = nullptr;
    // The listing of folder, or null.
    const SharedListing* ListingOf(const QString& folder);
    FolderListingCache* listingCache;
    QByteArray encodedName; // the name last looked up in a listing
    bool reported = false;
    bool sawLink = false;
};
