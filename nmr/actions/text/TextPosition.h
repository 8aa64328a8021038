#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The text-position addressing shared by "Insert text", "Remove text" and "Insert sequence
// number": a place in a text is a gap index from 0 (before the first character) to the length
// (after the last), described either by a position number counted from one end or by an
// occurrence of a search text and a side. Lengths and indices count UTF-16 code units.
//
// Typical use (position = ReadNumber of the field's text, read when the algorithm is built):
//     qint64 index = TextPosition::FromNumber(part.size(), position, origin);   // or:
//     std::optional<qint64> found = TextPosition::FromOccurrence(part, searchText, selector, side);
//     if (!found) return part;                                    // no such occurrence: unchanged
//     int at = TextPosition::ToBoundary(part, TextPosition::Clamp(index, part.size()),
//                                       TextPosition::ForwardFor(origin));
namespace TextPosition {

constexpr int NotFound = -1;

// Items of the position and occurrence lists; an item's index is the stored value.
enum Origin { FromBeginning = 0, FromEnd = 1 };
enum Side { Before = 0, After = 1 };          // also "start of the" / "end of the"
enum Selector { First = 0, Sixth = 5, Last = 6, SecondToLast = 7, SixthToLast = 11 };
QStringList OriginItems();     // "from the beginning", "from the end"
QStringList SelectorItems();   // "1st" ... "6th", "last", "2nd to last" ... "6th to last"

// A number field's text as the C runtime reads a decimal integer: leading white space, an
// optional sign, then the leading digits; text without digits reads as 0, and a value beyond
// the 32-bit range saturates. The panels accept digits only; other text comes from a settings
// node or a droplet.
int ReadNumber(const QString& text);

// Start index of the chosen exact, case-sensitive match of search in text, or NotFound.
// Selector 0 to 5: the (selector + 1)-th match scanning from the left, matches never
// overlapping; 6 ("last"): the last match of that left scan; 7 to 11: the (selector - 5)-th
// match scanning from the right, again without overlap. So in "aaa" the last match of "aa" is
// at 0, while the right scan finds its first one at 1. An empty search text, one longer than
// text, or any other selector: NotFound.
int FindOccurrence(const QString& text, const QString& search, int selector);

// Index of a position number: origin FromEnd counts from the end, any other origin from the
// beginning. Not clamped; 64 bits so that no stored number overflows.
qint64 FromNumber(qsizetype length, qint64 number, int origin);
// Index of an occurrence: its start plus side times the search text's length, so Before is the
// start and After ("after the", "end of the") the end; a stored side beyond those two follows the
// same rule and is clamped with the result. Empty when FindOccurrence finds nothing.
std::optional<qint64> FromOccurrence(const QString& text, const QString& search, int selector, int side);

// index limited to 0 .. length.
int Clamp(qint64 index, qsizetype length);

// An index between the two halves of a surrogate pair moved to after the pair (forward) or
// before it, so that no edit ever splits a character into halves that no file name can hold.
// Other indices are returned as they are.
int ToBoundary(const QString& text, int index, bool forward);
// A position counted from the beginning moves forward, one counted from the end backward: the
// half-counted character is taken as counted.
inline bool ForwardFor(int origin) { return origin != FromEnd; }

} // namespace TextPosition
