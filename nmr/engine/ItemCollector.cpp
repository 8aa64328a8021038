#include "engine/ItemCollector.h"

#include "platform/Attributes.h"
#include "platform/FolderReader.h"

#include <cerrno>

CItemCollector::CItemCollector(int kind, bool files, bool subfolders, int& stoppedFlag,
                               int& renameAllFlag, RenameInteraction& questions)
    : renameKind(kind), processFiles(files), processSubfolders(subfolders), stopped(stoppedFlag),
      renameAll(renameAllFlag), interaction(questions)
{
}

void CItemCollector::Collect(const QStringList& paths, DescriptorList& list)
{
    // Folders are always collected so that their contents can be reached.
    for (const QString& path : paths) {
        auto item = std::make_unique<CFileDescriptor>(path, renameKind);
        const auto attributes = Platform::ReadAttributes(path);
        item->isFolder = attributes.exists && attributes.isFolder;
        if (item->isFolder || processFiles)
            list.push_back(std::move(item));
    }
    for (const auto& item : list) {
        if (stopped)
            break;
        Refresh(*item);
    }
}

void CItemCollector::Refresh(CFileDescriptor& item)
{
    // The path does not address an item whose name is not UTF-8: its contents cannot be reached.
    if (item.undecodableName) {
        if (item.isFolder && processSubfolders)
            ReportAccess(item.fullPath, EILSEQ);
        return;
    }
    const auto attributes = Platform::ReadAttributes(item.fullPath);
    if (!attributes.exists) {
        ReportAccess(item.fullPath, attributes.error);
        return;
    }
    if (!attributes.isFolder)
        return;
    item.isFolder = 1;
    if (processSubfolders && !attributes.isLink)
        CollectContents(item);
}

void CItemCollector::CollectContents(CFileDescriptor& folder)
{
    auto kept = std::make_unique<DescriptorList>();
    ReadEntries(folder, *kept);
    for (const auto& item : *kept) {
        if (stopped)
            break;
        Refresh(*item);
    }
    folder.children = std::move(kept);
}

void CItemCollector::ReadEntries(CFileDescriptor& folder, DescriptorList& kept)
{
    Platform::FolderReader reader;
    if (const int error = reader.Open(folder.fullPath)) {
        ReportAccess(folder.fullPath, error);
        return;
    }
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
        item->undecodableName = !entry.exactName;
        item->isFolder = entry.attributes.exists && entry.attributes.isFolder;
        if (item->isFolder || processFiles)
            kept.push_back(std::move(item));
    }
    if (const int error = reader.Close())
        ReportAccess(folder.fullPath, error);
}

void CItemCollector::ReportAccess(const QString& path, int code)
{
    if (interaction.ReportAccessError(path, code) == ChoiceSkipAll) {
        stopped = 1;
        renameAll = 0;
    }
}
