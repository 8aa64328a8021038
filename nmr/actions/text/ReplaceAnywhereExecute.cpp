#include "actions/text/ReplaceAnywhereExecute.h"

#include "actions/text/AsciiFold.h"
#include "actions/text/TextPosition.h"

namespace {

constexpr int ReplaceAllType = 0;
constexpr int LastType = 6;
constexpr int FifthToLastType = 10;

// The FindOccurrence selector of a one-occurrence replaceType: 1 to 5 are the 1st to 5th from
// the left, 6 the last, 7 to 10 the 2nd to 5th from the right.
int SelectorOf(int replaceType)
{
    return replaceType < LastType ? replaceType - 1 : replaceType;
}

} // namespace

QString CReplaceAnywhereExecute::TransformPart(const QString& part) const
{
    if (find.isEmpty() || part.size() < find.size())
        return part;
    // Matches are sought in the folded text; what they cover is replaced in the part itself.
    const QString searched = FoldAsciiIf(part, ignoreCase);
    const QString sought = FoldAsciiIf(find, ignoreCase);
    if (replaceType == ReplaceAllType)
        return ReplaceAll(part, searched, sought);
    if (replaceType < 1 || replaceType > FifthToLastType)
        return part;
    const int at = TextPosition::FindOccurrence(searched, sought, SelectorOf(replaceType));
    if (at == TextPosition::NotFound)
        return part;
    QString result = part;
    return result.replace(at, find.size(), replacement);
}

QString CReplaceAnywhereExecute::ReplaceAll(const QString& part, const QString& searched, const QString& sought) const
{
    // The replacement is never searched again: the scan goes on after the match in the source.
    QString result;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = searched.indexOf(sought, from);
        if (at < 0)
            break;
        result += QStringView(part).mid(from, at - from);
        result += replacement;
        from = at + sought.size();
    }
    result += QStringView(part).mid(from);
    return result;
}
