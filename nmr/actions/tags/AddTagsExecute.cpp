#include "actions/tags/AddTagsExecute.h"

#include "actions/framework/ValueColumn.h"
#include "actions/tags/ImagePattern.h"
#include "platform/Translate.h"

CAddTagsExecute::CAddTagsExecute(const ExecuteOptions& options, const QString& pattern)
    : CTagsExecute(options), pattern(pattern)
{
}

std::unique_ptr<CFileDescriptor> CAddTagsExecute::Transform(const CFileDescriptor& source)
{
    auto result = std::make_unique<CFileDescriptor>(source, renameKind);
    // A misspelt placeholder would end up in the name as it is: the name stays, and the row says
    // why, without the incomplete warning (which would interrupt every keystroke of the pattern).
    if (const QString unknown = ImagePattern::UnknownPlaceholder(pattern); !unknown.isEmpty()) {
        ShowNamedFrom(*result, PlaceholderCatalogue::NotAPlaceholderText(unknown));
        return result;
    }
    const ExifToolBridge::Answer answer = TagsOf(source);
    if (!answer.tags) {
        // No metadata at all: nothing to warn about, the row says why.
        ShowNamedFrom(*result, ExifToolBridge::GapText(answer.gap));
        return result;
    }
    const ImagePattern::Expansion expansion = ImagePattern::Expand(pattern, *answer.tags);
    if (!expansion.complete) {
        result->incomplete = true;
        ShowNamedFrom(*result, Tr("no %1").arg(expansion.missing));
        return result;
    }
    result->SetPart(Combine(result->part, expansion.text));
    ShowNamedFrom(*result, expansion.text);
    return result;
}
