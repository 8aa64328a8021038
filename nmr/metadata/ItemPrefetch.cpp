/*
 * Turns item lists into file paths and hands them in one call to the shared bridge's Prefetch,
 * which batches the requests.
 */
#include "metadata/ItemPrefetch.h"

#include "metadata/ExifToolBridge.h"

#include <QStringList>

namespace {

void CollectFiles(const DescriptorList& list, QStringList& paths)
{
    for (const auto& item : list) {
        // Folders give no path themselves, yet their children are still walked for files.
        if (!item->isFolder)
            paths << item->fullPath;
        if (item->children)
            CollectFiles(*item->children, paths);
    }
}

} // namespace

void PrefetchMetadata(const DescriptorList& list)
{
    QStringList paths;
    CollectFiles(list, paths);
    ExifToolBridge::Instance().Prefetch(paths);
}

void PrefetchMetadata(const std::vector<const CFileDescriptor*>& items)
{
    QStringList paths;
    for (const CFileDescriptor* item : items)
        if (!item->isFolder)
            paths << item->fullPath;
    ExifToolBridge::Instance().Prefetch(paths);
}
