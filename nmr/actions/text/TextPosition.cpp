/*
 * Turns the text-position settings into gap indices for the insert, remove and sequence-number
 * actions. ReadNumber parses a stored number field. FromNumber, or FromOccurrence through
 * FindOccurrence, turns a number or a search match into an unclamped 64-bit index. Clamp then
 * limits that index to the text, and ToBoundary keeps it off the middle of a surrogate pair.
 * OriginItems and SelectorItems give the translated list texts, whose item indices are the stored
 * Origin and Selector values. The functions share no state.
 */
#include "actions/text/TextPosition.h"
#include "platform/Translate.h"

#include <algorithm>
#include <limits>

namespace TextPosition {

QStringList OriginItems()
{
    return {Tr("from the beginning"), Tr("from the end")};
}

QStringList SelectorItems()
{
    return {Tr("1st"),         Tr("2nd"),         Tr("3rd"),
            Tr("4th"),         Tr("5th"),         Tr("6th"),
            Tr("last"),        Tr("2nd to last"), Tr("3rd to last"),
            Tr("4th to last"), Tr("5th to last"), Tr("6th to last")};
}

int ReadNumber(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    // The C runtime's white space: blank, tab, line feed, vertical tab, form feed, return.
    while (i < n && (text.at(i) == u' ' || (text.at(i) >= u'\t' && text.at(i) <= u'\r')))
        ++i;
    bool negative = false;
    if (i < n && (text.at(i) == u'+' || text.at(i) == u'-')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    // One above INT_MAX, so that "-2147483648" reads exactly as INT_MIN while the positive side is
    // cut back to INT_MAX on return.
    constexpr qint64 limit = qint64(std::numeric_limits<int>::max()) + 1;
    qint64 value = 0;
    for (; i < n && text.at(i) >= u'0' && text.at(i) <= u'9'; ++i)
        value = std::min(value * 10 + (text.at(i).unicode() - u'0'), limit);
    if (negative)
        return static_cast<int>(std::max(-value, qint64(std::numeric_limits<int>::min())));
    return static_cast<int>(std::min(value, qint64(std::numeric_limits<int>::max())));
}

int FindOccurrence(const QString& text, const QString& search, int selector)
{
    const qsizetype searchLength = search.size();
    if (searchLength == 0 || searchLength > text.size())
        return NotFound;

    if (selector >= First && selector <= Last) {
        // Left scan; "last" keeps going to the end.
        const int wanted = selector == Last ? -1 : selector + 1;
        qsizetype found = NotFound;
        int count = 0;
        for (qsizetype from = 0;;) {
            const qsizetype at = text.indexOf(search, from);
            if (at < 0)
                break;
            found = at;
            if (++count == wanted)
                return static_cast<int>(at);
            // The next search starts after the whole match, so matches never overlap: in "aaa",
            // "aa" is found at 0 and the search from 2 finds nothing.
            from = at + searchLength;
        }
        return selector == Last ? static_cast<int>(found) : NotFound;
    }

    if (selector >= SecondToLast && selector <= SixthToLast) {
        // SecondToLast (7) wants the 2nd match from the right and SixthToLast (11) the 6th; Last
        // is handled by the left scan above.
        const int wanted = selector - 5;
        int count = 0;
        // lastIndexOf reads a negative start as counted from the end: stop before that.
        for (qsizetype from = text.size() - searchLength; from >= 0;) {
            const qsizetype at = text.lastIndexOf(search, from);
            if (at < 0)
                break;
            if (++count == wanted)
                return static_cast<int>(at);
            // The next match must end at or before this one's start; in "abab" with "ab", the
            // first match is at 2 and the next search starts at 0.
            from = at - searchLength;
        }
    }
    return NotFound;
}

qint64 FromNumber(qsizetype length, qint64 number, int origin)
{
    return origin == FromEnd ? qint64(length) - number : number;
}

std::optional<qint64> FromOccurrence(const QString& text, const QString& search, int selector, int side)
{
    const int start = FindOccurrence(text, search, selector);
    if (start == NotFound)
        return std::nullopt;
    // The start is shifted by side times the search length: a match "ab" at 3 gives 3 for Before
    // and 5 for After.
    return start + qint64(side) * search.size();
}

int Clamp(qint64 index, qsizetype length)
{
    return static_cast<int>(std::clamp<qint64>(index, 0, length));
}

int ToBoundary(const QString& text, int index, bool forward)
{
    if (index <= 0 || index >= text.size())
        return index;
    // Only an index that has a high surrogate just before it and a low one at it is moved: in
    // "a😀b" (units a, high, low, b) index 2 becomes 3 forward or 1 backward.
    if (!text.at(index - 1).isHighSurrogate() || !text.at(index).isLowSurrogate())
        return index;
    return forward ? index + 1 : index - 1;
}

} // namespace TextPosition
