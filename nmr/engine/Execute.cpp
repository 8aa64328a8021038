/*
 * Drives a rename run from paths to moved items: CollectAndRun gathers descriptors through
 * CItemCollector, and RunList prepares and sorts them, flattens folder contents, then either
 * writes the paths to a list file or hands ordered item pointers to one RenamePass. Preview runs
 * the same path with previewMode set, reusing a kept snapshot when its key and folders are
 * unchanged and storing a fresh one after a clean collection. renameAll, stopped and
 * ignoreIncomplete are shared with the collector and the pass and reset for each run;
 * attributesCurrent marks the span in which freshly collected attributes need no second read.
 */
#include "engine/Execute.h"

#include "engine/ItemCollector.h"
#include "engine/ListFileWriter.h"
#include "engine/RenamePass.h"
#include "engine/SortOrders.h"
#include "platform/Attributes.h"
#include "settings/Registry.h"
#include "settings/StringTable.h"

namespace {

// Stands in when nobody was set to answer: every question skips the item.
class SkipEveryItem final : public RenameInteraction {
public:
    RenameAnswer ConfirmRename(const ConfirmRequest&) override { return {ChoiceSkip, {}}; }
    RenameAnswer ResolveMoveError(MoveErrorKind, const QString&, const QString&) override
    {
        return {ChoiceSkip, {}};
    }
    int ReportOsError(const QString&, int, const QString&, const QString&) override { return ChoiceSkip; }
    bool WarnIncomplete() override { return false; }
};

} // namespace

CExecute::CExecute(int files, int folders, int subfolders, int confirm, int kind, int order,
                   int withinFolders, Registry* node)
    : processFiles(files), processFolders(folders), processSubfolders(subfolders),
      confirmEach(confirm), renameKind(kind), sortOrder(order), sortWithinFolders(withinFolders),
      settings(node)
{
}

CExecute::~CExecute() = default;

void CExecute::SetInteraction(RenameInteraction* questions)
{
    interaction = questions;
}

RenameInteraction& CExecute::Interaction()
{
    // One fallback with no state, shared by every instance while no interaction is set.
    static SkipEveryItem skip;
    return interaction ? *interaction : skip;
}

void CExecute::PrepareConfirm(ConfirmRequest& request, const CFileDescriptor& source,
                              const CFileDescriptor& result)
{
    request.oldPath = source.fullPath;
    request.computedName = result.name;
    // Both start as the result's name; there is no highlight (start -1, length 0) and no font
    // without settings.
    request.newName = result.name;
    request.highlightText.clear();
    request.highlightStart = -1;
    request.highlightLength = 0;
    request.fontFace = settings ? settings->Root().ReadString(StringId::Font) : QString();
}

void CExecute::Prepare(const DescriptorList&)
{
}

void CExecute::Sort(DescriptorList& list)
{
    // -1 is written back as 0, so the member itself changes on the first sort.
    if (sortOrder == -1)
        sortOrder = 0;
    SortItems(list, sortOrder, random);
}

void CExecute::Preview(const QStringList& paths, DescriptorList& list, bool details)
{
    previewMode = 1;
    copyDetails = details ? 1 : 0;
    // A list given by the caller is rerun as it stands, with attributes read again; only an empty
    // list is filled from the snapshot or a fresh collection.
    if (!list.empty())
        RunList(list);
    else if (snapshot && snapshot->Reuse(SnapshotKey(paths), list))
        RunCollected(list, QString());
    else
        CollectAndRun(paths, list, QString());
    previewMode = 0;
}

void CExecute::Execute(const QStringList& paths, const QString& listFile)
{
    // The collector is given these flags, so they are cleared before it runs; RunList clears them
    // again afterwards.
    renameAll = 0;
    stopped = 0;
    ignoreIncomplete = 0;
    DescriptorList list;
    CollectAndRun(paths, list, listFile);
}

void CExecute::CollectAndRun(const QStringList& paths, DescriptorList& list, const QString& listFile)
{
    // Taken before collecting: a folder changed during the collection has a later change time and
    // fails SettledBefore in Store.
    const timespec started = FolderStamp::Now();
    CItemCollector collector(renameKind, processFiles, processSubfolders, stopped, renameAll, Interaction(), listings);
    collector.Collect(paths, list);
    if (previewMode && snapshot) {
        // A collection the collector reports as not clean, or one stopped, drops any kept snapshot
        // rather than storing it.
        if (collector.Clean() && !stopped)
            snapshot->Store(SnapshotKey(paths), list, started);
        else
            snapshot->Clear();
    }
    RunCollected(list, listFile);
}

CCollectionSnapshot::Key CExecute::SnapshotKey(const QStringList& paths) const
{
    return {paths, renameKind, processFiles, processSubfolders};
}

// Nothing is renamed between the collection and the moment the run looks at the items again:
// what the collection read still holds.
void CExecute::RunCollected(DescriptorList& list, const QString& listFile)
{
    // Set only for this RunList, so later runs read attributes again.
    attributesCurrent = true;
    RunList(list, listFile);
    attributesCurrent = false;
}

// Attributes are read again at each stage so that isFolder reflects the disk at that moment,
// unless they were read in this very run; an entry that cannot be read keeps what was known of it.
void CExecute::RefreshIsFolder(CFileDescriptor& item) const
{
    if (attributesCurrent)
        return;
    const auto attributes = Platform::ReadAttributes(item.fullPath);
    // When the entry cannot be read, e.g. it is gone, the earlier isFolder stays.
    if (attributes.exists)
        item.isFolder = attributes.isFolder ? 1 : 0;
}

bool CExecute::PassesFilter(const CFileDescriptor& item) const
{
    // With Files off and Folders on, a file fails the first clause and a folder passes both.
    return (processFiles || item.isFolder) && (processFolders || !item.isFolder);
}

void CExecute::RunList(DescriptorList& list, const QString& listFile)
{
    // A "Skip All" while collecting ends only the collection.
    renameAll = 0;
    stopped = 0;
    ignoreIncomplete = 0;
    Prepare(list);
    Sort(list);
    // Folder contents join the run only when subfolders are processed.
    const ItemRefs contents = processSubfolders ? FolderContents(list) : ItemRefs();

    // With a list file nothing is renamed: the paths are written and the run returns.
    if (!listFile.isEmpty()) {
        WriteList(listFile, contents, list);
        return;
    }
    // One journal for the run, whether it takes one pass or two.
    RenamePass pass(*this);
    if (sortWithinFolders) {
        // The contents, deepest first, go through the pass before the listed items in their own
        // order.
        pass.Run(contents);
        ItemRefs items;
        for (const auto& item : list)
            items.push_back(item.get());
        pass.Run(items);
    } else {
        pass.Run(CombinedList(list, contents));
    }
}

// Deepest first, each folder's entries in sort order.
CExecute::ItemRefs CExecute::FolderContents(DescriptorList& list)
{
    ItemRefs contents;
    for (const auto& item : list) {
        // Checked between top-level folders; contents gathered from earlier folders stay in the
        // result.
        if (stopped)
            break;
        if (item->isFolder)
            Flatten(*item, contents);
    }
    return contents;
}

void CExecute::Flatten(CFileDescriptor& folder, ItemRefs& contents)
{
    if (!folder.children)
        return;
    // Each children list is sorted in place; recursing before pushing puts deeper entries first,
    // e.g. for A/B/c, c is pushed while flattening B, then B itself.
    Sort(*folder.children);
    for (const auto& child : *folder.children) {
        if (child->isFolder)
            Flatten(*child, contents);
    }
    for (const auto& child : *folder.children) {
        RefreshIsFolder(*child);
        // Folders are always kept here; files only when processFiles is set, with processFolders
        // not checked.
        if (child->isFolder || processFiles)
            contents.push_back(child.get());
    }
}

CExecute::ItemRefs CExecute::CombinedList(DescriptorList& list, const ItemRefs& contents)
{
    ItemRefs combined;
    auto keep = [&](CFileDescriptor* item) {
        RefreshIsFolder(*item);
        if (item->isFolder || processFiles)
            combined.push_back(item);
    };
    for (const auto& item : list)
        keep(item.get());
    for (CFileDescriptor* item : contents)
        keep(item);
    // The list alone is in its order already (RunList sorted it).
    if (!contents.empty())
        SortRefs(combined);
    return combined;
}

void CExecute::SortRefs(ItemRefs& items)
{
    if (sortOrder == -1)
        sortOrder = 0;
    SortItems(items, sortOrder, random);
}

void CExecute::WriteList(const QString& listFile, const ItemRefs& contents, const DescriptorList& list)
{
    QStringList paths;
    // Contents come before the listed items, the same order a sortWithinFolders run takes.
    for (const CFileDescriptor* item : contents) {
        if (PassesFilter(*item))
            paths << item->fullPath;
    }
    for (const auto& item : list) {
        if (PassesFilter(*item))
            paths << item->fullPath;
    }
    // A non-zero result from WriteListFile is reported with the list file's path.
    if (const int error = WriteListFile(listFile, paths))
        Interaction().ReportAccessError(listFile, error);
}

void BuildPlainList(const QStringList& paths, DescriptorList& list)
{
    for (const QString& path : paths)
        list.push_back(std::make_unique<CFileDescriptor>(path, EntireName));
    // Sorts the whole list, including any entries it held before, by order 0 without a run
    // generator.
    SortItems(list, 0);
}
