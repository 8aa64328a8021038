#include "actions/tags/AddTagsExecute.h"

#include "actions/tags/ImagePattern.h"

CAddTagsExecute::CAddTagsExecute(const ExecuteOptions& options, const QString& pattern)
    : CTagsExecute(options), pattern(pattern)
{
}

std::unique_ptr<CFileDescriptor> CAddTagsExecute::Transform(const CFileDescriptor& source)
{
    auto result = std::make_unique<CFileDescriptor>(source, renameKind);
    const TagList* tags = TagsOf(source);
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
