#include "actions/tags/MusicTagsExecute.h"

#include "actions/tags/MusicPattern.h"

CMusicTagsExecute::CMusicTagsExecute(const ExecuteOptions& options, const QStringList& patterns)
    : CTagsExecute(options), patterns(patterns)
{
}

std::unique_ptr<CFileDescriptor> CMusicTagsExecute::Transform(const CFileDescriptor& source)
{
    auto result = std::make_unique<CFileDescriptor>(source, renameKind);
    if (const TagList* tags = TagsOf(source))
        if (const std::optional<QString> expanded = MusicPattern::ExpandFirst(patterns, *tags))
            result->SetPart(Combine(result->part, *expanded));
    return result;
}
