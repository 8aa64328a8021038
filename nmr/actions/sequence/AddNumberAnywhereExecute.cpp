/*
 * Sequence-number action that splices the formatted counter into the part at a computed index. The
 * constructor reads the position number once in mode 0 or keeps the occurrence text in mode 1.
 * NumberedPart turns either one into an index with TextPosition, clamps it to the part, moves it
 * to a boundary and then inserts the counter there.
 */
#include "actions/sequence/AddNumberAnywhereExecute.h"

#include "actions/text/TextPosition.h"

CAddNumberAnywhereExecute::CAddNumberAnywhereExecute(const ExecuteOptions& options, int order, int withinFolders,
                                                     const QString& startText, const QString& stepText,
                                                     const QString& paddingText, int addressMode, int selector,
                                                     const QString& positionOrOccurrence, int occurrenceSide)
    : CAddNumberExecute(options, order, withinFolders, startText, stepText, paddingText), mode(addressMode),
      which(selector), side(addressMode == 0 ? -1 : occurrenceSide)
{
    // The position text is parsed here, once, instead of for every item.
    if (mode == 0)
        position = TextPosition::ReadNumber(positionOrOccurrence);
    else
        occurrence = positionOrOccurrence;
}

std::optional<QString> CAddNumberAnywhereExecute::NumberedPart(const CFileDescriptor& item)
{
    const QString& part = item.part;
    qint64 index = 0;
    bool forward = true;
    if (mode == 0) {
        index = TextPosition::FromNumber(part.size(), position, which);
        forward = TextPosition::ForwardFor(which);
    } else {
        const std::optional<qint64> found = TextPosition::FromOccurrence(part, occurrence, which, side);
        // Returns the unchanged part and not nullopt, so the base class still advances the counter
        // for this item.
        if (!found)
            return part;
        index = *found;
    }
    // forward stays true in mode 1, so only position mode lets the origin set the direction
    // ToBoundary uses.
    const int at = TextPosition::ToBoundary(part, TextPosition::Clamp(index, part.size()), forward);
    return part.left(at) + FormattedCounter() + part.mid(at);
}
