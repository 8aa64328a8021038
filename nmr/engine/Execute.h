#pragma once

#include "engine/CollectionSnapshot.h"
#include "engine/FolderListingCache.h"
#include "engine/FileDescriptor.h"
#include "engine/RenameInteraction.h"
#include "platform/Random.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class Registry;

// Base of every rename algorithm: collection of the items, filtering, ordering, preview and the
// rename pass. An action supplies Transform, the new name of one item.
class CExecute {
public:
    CExecute(int processFiles, int processFolders, int processSubfolders, int confirmEach,
             int renameKind, int sortOrder, int sortWithinFolders, Registry* settings);
    virtual ~CExecute();

    CExecute(const CExecute&) = delete;
    CExecute& operator=(const CExecute&) = delete;

    // The proposed result for one item; begins with CFileDescriptor(source, renameKind).
    virtual std::unique_ptr<CFileDescriptor> Transform(const CFileDescriptor& source) = 0;
    virtual void PrepareConfirm(ConfirmRequest& request, const CFileDescriptor& source,
                                const CFileDescriptor& result);
    // Called with the collected items (folder contents in their folders' children) before they
    // are ordered and renamed: an action that reads something for every item can read it in bulk.
    virtual void Prepare(const DescriptorList& list);
    // Orders items by sortOrder (-1 counts as 0), with this run's own random generator.
    void Sort(DescriptorList& list);

    // Stores proposed names in newName; collects into list when it is empty. Never moves anything.
    void Preview(const QStringList& paths, DescriptorList& list, bool copyDetails);
    // Collects and renames the items, or with a list file only writes their paths to it.
    void Execute(const QStringList& paths, const QString& listFile = QString());
    void RunList(DescriptorList& list, const QString& listFile = QString());

    // Who answers the per-item questions; must outlive the run. Without one every question is
    // answered "Skip".
    void SetInteraction(RenameInteraction* interaction);

    int renameUnchanged = 0;
    int processFiles;
    int processFolders;
    int processSubfolders;
    int confirmEach;
    int copyDetails = 0;
    int renameAll = 0;
    int stopped = 0;
    int ignoreIncomplete = 0;
    int duplicateCounter = 1;
    // Put between a name and the number "Add Number and Rename" gives it (a date ending in digits
    // reads better as 20230326_101500_1 than as 202303261015001).
    QString duplicateSeparator;
    QString savedPart;
    int renameKind;
    int sortOrder;
    int sortWithinFolders;
    Registry* settings;
    int previewMode = 0;
    // Where a preview keeps its collection for the next preview of the same paths, and reuses it
    // while its folders are unchanged; none by default. Must outlive the previews.
    CCollectionSnapshot* snapshot = nullptr;
    // Where previews keep the folder listings they read, likewise; none by default.
    FolderListingCache* listings = nullptr;
    // Whether a run writes an undo journal before it moves anything.
    bool journalled = true;
    // Told the number of items computed so far, after each one (progress of long runs).
    std::function<void(int)> onItemComputed;

protected:
    // A run's rename passes (RenamePass.h) read and set the flags above, ask through Interaction,
    // filter and count the items computed.
    friend class RenamePass;

    RenameInteraction& Interaction();
    // Collects the descriptors of paths into list (with folder contents when asked), then RunList.
    void CollectAndRun(const QStringList& paths, DescriptorList& list, const QString& listFile);
    // Files pass when "Files" is on, folders when "Folders" is on.
    bool PassesFilter(const CFileDescriptor& item) const;

private:
    // Items owned elsewhere (the list, or a folder's children), in the order of a pass.
    using ItemRefs = std::vector<CFileDescriptor*>;

    // RunList on items collected in this run.
    void RunCollected(DescriptorList& list, const QString& listFile);
    CCollectionSnapshot::Key SnapshotKey(const QStringList& paths) const;
    void RefreshIsFolder(CFileDescriptor& item) const;
    ItemRefs FolderContents(DescriptorList& list);
    void Flatten(CFileDescriptor& folder, ItemRefs& contents);
    ItemRefs CombinedList(DescriptorList& list, const ItemRefs& contents);
    void SortRefs(ItemRefs& items);
    void WriteList(const QString& listFile, const ItemRefs& contents, const DescriptorList& list);

    RenameInteraction* interaction = nullptr;
    // The items' attributes were read in this run, with nothing renamed since.
    bool attributesCurrent = false;
    Platform::RandomEngine random = Platform::NewRunGenerator();
    int itemsComputed = 0;
};

// One descriptor per path with EntireName, in order 0; reads nothing from disk.
void BuildPlainList(const QStringList& paths, DescriptorList& list);
