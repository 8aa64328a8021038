/*
 * Shared base of the tag algorithms: Prepare prefetches the metadata of the whole list, and TagsOf
 * then looks up one item by its full path on the single bridge instance.
 */
#include "actions/tags/TagsExecute.h"

#include "metadata/ExifToolBridge.h"
#include "metadata/ItemPrefetch.h"

CTagsExecute::CTagsExecute(const ExecuteOptions& options)
    : CExecute(options.processFiles, options.processFolders, options.processSubfolders, options.confirm,
               options.renameKind, -1, 0, options.settings)
{
}

void CTagsExecute::Prepare(const DescriptorList& list)
{
    PrefetchMetadata(list);
}

ExifToolBridge::Answer CTagsExecute::TagsOf(const CFileDescriptor& item)
{
    return ExifToolBridge::Instance().LookupFile(item.fullPath);
}
