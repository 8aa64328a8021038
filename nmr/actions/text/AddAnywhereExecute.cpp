/*
 * Inserts text into a part at an index found either from a number and an origin or from an
 * occurrence of the search text. The index is clamped into the part and then moved to a boundary
 * in the search direction.
 */
#include "actions/text/AddAnywhereExecute.h"

#include "actions/text/TextPosition.h"

CAddAnywhereExecute::CAddAnywhereExecute(const ExecuteOptions& options, int addressMode, int selector, int position,
                                         const QString& searchText, int side, const QString& insertText)
    : CPartExecute(options), addressMode(addressMode), selector(selector), position(position),
      searchText(searchText), side(side), insertText(insertText)
{
}

QString CAddAnywhereExecute::TransformPart(const QString& part) const
{
    qint64 index = 0;
    bool forward = true;
    if (addressMode == 0) {
        index = TextPosition::FromNumber(part.size(), position, selector);
        forward = TextPosition::ForwardFor(selector);
    } else {
        // Occurrence mode keeps forward true; when there is no occurrence, the part is returned
        // unchanged.
        const std::optional<qint64> found = TextPosition::FromOccurrence(part, searchText, selector, side);
        if (!found)
            return part;
        index = *found;
    }
    const int at = TextPosition::ToBoundary(part, TextPosition::Clamp(index, part.size()), forward);
    // Example: with part "abcd", at = 2 and insert "X", left gives "ab" and mid gives "cd", so the
    // result is "abXcd".
    return part.left(at) + insertText + part.mid(at);
}
