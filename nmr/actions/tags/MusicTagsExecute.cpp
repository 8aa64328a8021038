#include "actions/tags/MusicTagsExecute.h"

#include "actions/tags/MusicPattern.h"
#include "metadata/ExifToolBridge.h"
#include "metadata/ItemPrefetch.h"

CMusicTagsExecute::CMusicTagsExecute(const ExecuteOptions& options, const QStringList& patterns)
    : CExecute(options.processFiles, options.processFolders, options.processSubfolders, options.confirm,
               options.renameKind, -1, 0, options.settings),
      patterns(patterns)
{
}

void CMusicTagsExecute::Sort(DescriptorList& list)
{
    PrefetchMetadata(list);
    CExecute::Sort(list);
}

std::unique_ptr<CFileDescriptor> CMusicTagsExecute::Transform(const CFileDescriptor& source)
{
    auto result = std::make_unique<CFileDescriptor>(source, renameKind);
    const TagList* tags = ExifToolBridge::Instance().QueryFile(source.fullPath);
    if (!tags)
        return result;
    if (const std::optional<QString> expanded = MusicPattern::ExpandFirst(patterns, *tags))
        result->SetPart(Combine(result->part, *expanded));
    return result;
}
