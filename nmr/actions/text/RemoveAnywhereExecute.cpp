/*
 * Removes one stretch of a name part, from a start found by position number or by an occurrence of
 * a search text, to an end found by position number, by occurrence or by a character count. The
 * constructor parses the number texts once, so TransformPart only locates positions through
 * TextPosition and splices the part. A failed occurrence lookup, or a stretch that turns out empty
 * or reversed, returns the part unchanged.
 */
#include "actions/text/RemoveAnywhereExecute.h"

#include "actions/text/TextPosition.h"

#include <algorithm>

CRemoveAnywhereExecute::CRemoveAnywhereExecute(const ExecuteOptions& options, int fromMode, int fromSelector,
                                               const QString& fromText, int toMode, int toSelector,
                                               const QString& toText, int side)
    : CPartExecute(options), fromMode(fromMode), fromSelector(fromSelector), toMode(toMode), toSelector(toSelector),
      side(side)
{
    if (fromMode == 1)
        fromNumber = TextPosition::ReadNumber(fromText);
    else
        fromSearch = fromText;
    // toMode 1 is the only end mode that searches. Modes 0 and 2 both read a number, used as a
    // position or as a count.
    if (toMode == 1)
        toSearch = toText;
    else
        toNumber = TextPosition::ReadNumber(toText);
}

QString CRemoveAnywhereExecute::TransformPart(const QString& part) const
{
    const qint64 length = part.size();
    qint64 start = 0;
    if (fromMode == 1) {
        start = TextPosition::FromNumber(length, fromNumber, fromSelector);
    } else {
        // The start search uses side 0, so the stretch begins at the match's own first character.
        const std::optional<qint64> found = TextPosition::FromOccurrence(part, fromSearch, fromSelector, 0);
        if (!found)
            return part;
        start = *found;
    }

    qint64 end = 0;
    if (toMode == 0) {
        end = TextPosition::FromNumber(length, toNumber, toSelector);
    } else if (toMode == 1) {
        // "end of the" is the only side that moves past the match here; any other counts as start.
        const int endSide = side == TextPosition::After ? TextPosition::After : TextPosition::Before;
        // The end search covers the whole part, not just the text after start. An end match lying
        // before the start therefore fails the a >= c test below, and nothing is removed.
        const std::optional<qint64> found = TextPosition::FromOccurrence(part, toSearch, toSelector, endSide);
        if (!found)
            return part;
        end = *found;
    } else if (toSelector == 1) { // the previous toNumber characters
        // Example: start 5 with count 3 removes positions 2 to 4. Start 1 with count 3 has its
        // start clamped to 0.
        end = start;
        start = std::max<qint64>(start - toNumber, 0);
    } else { // the next toNumber characters
        // Example: start 5, count 10 and length 8 give an end of 8.
        end = std::min(start + toNumber, length);
    }

    // A character cut in half goes whole: the stretch widens to the characters' edges.
    const int a = TextPosition::ToBoundary(part, TextPosition::Clamp(start, length), false);
    const int c = TextPosition::ToBoundary(part, TextPosition::Clamp(end, length), true);
    // An empty or reversed stretch, such as end 2 with start 5, leaves the part as it was.
    if (a >= c)
        return part;
    return part.left(a) + part.mid(c);
}
