/*
 * Computes one file's new name from its music tags. Every pattern is first checked for an unknown
 * placeholder, then the file's tags are fetched, then the patterns are expanded in order. The
 * first pattern that fits goes through the subclass's Combine into the part. Every exit passes a
 * text to ShowNamedFrom.
 */
#include "actions/tags/MusicTagsExecute.h"

#include "actions/framework/ValueColumn.h"
#include "actions/tags/MusicPattern.h"
#include "platform/Translate.h"

CMusicTagsExecute::CMusicTagsExecute(const ExecuteOptions& options, const QStringList& patterns)
    : CTagsExecute(options), patterns(patterns)
{
}

std::unique_ptr<CFileDescriptor> CMusicTagsExecute::Transform(const CFileDescriptor& source)
{
    auto result = std::make_unique<CFileDescriptor>(source, renameKind);
    // A misspelt placeholder in any pattern: no file is named by half a pattern; the row says why.
    for (const QString& pattern : std::as_const(patterns)) {
        if (const QString unknown = MusicPattern::UnknownPlaceholder(pattern); !unknown.isEmpty()) {
            ShowNamedFrom(*result, PlaceholderCatalogue::NotAPlaceholderText(unknown));
            return result;
        }
    }
    const ExifToolBridge::Answer answer = TagsOf(source);
    if (!answer.tags) {
        ShowNamedFrom(*result, ExifToolBridge::GapText(answer.gap));
        return result;
    }
    // ExpandFirst yields nothing when no pattern's tags are all present; the fallback text then
    // tells whether the file has music tags at all.
    if (const std::optional<QString> expanded = MusicPattern::ExpandFirst(patterns, *answer.tags)) {
        result->SetPart(Combine(result->part, *expanded));
        ShowNamedFrom(*result, *expanded);
    } else {
        ShowNamedFrom(*result, MusicPattern::HasMusicTags(*answer.tags) ? Tr("no pattern's tags all present")
                                                                        : Tr("no ID3 or QuickTime tags"));
    }
    return result;
}
