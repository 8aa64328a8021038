#include "actions/tags/AddTagsExecute.h"

#include "actions/tags/ImagePattern.h"
#include "metadata/ExifToolBridge.h"
#include "metadata/ItemPrefetch.h"

CAddTagsExecute::CAddTagsExecute(const ExecuteOptions& options, const QString& pattern)
    : CExecute(options.processFiles, options.processFolders, options.processSubfolders, options.confirm,
               options.renameKind, -1, 0, options.settings),
      pattern(pattern)
{
}

void CAddTagsExecute::Sort(DescriptorList& list)
{
    PrefetchMetadata(list);
    CExecute::Sort(list);
}

std::unique_ptr<CFileDescriptor> CAddTagsExecute::Transform(const CFileDescriptor& source)
{
    auto result = std::make_unique<CFileDescriptor>(source, renameKind);
    const TagList* tags = ExifToolBridge::Instance().QueryFile(source.fullPath);
    if (!tags)
        return result; // no metadata at all: nothing to warn about
    const ImagePattern::Expansion expansion = ImagePattern::Expand(pattern, *tags);
    if (!expansion.complete) {
        result->incomplete = true;
        return result;
    }
    result->SetPart(Combine(result->part, expansion.text));
    return result;
}
