/*
 * Replaces a trailing find text; an empty find text matches every part, so the replacement is
 * simply appended.
 */
#include "actions/text/ReplaceAtEndExecute.h"

#include "actions/text/AsciiFold.h"

QString CReplaceAtEndExecute::TransformPart(const QString& part) const
{
    if (part.size() < find.size())
        return part;
    if (FoldAsciiIf(part.right(find.size()), ignoreCase) != FoldAsciiIf(find, ignoreCase))
        return part;
    return part.left(part.size() - find.size()) + replacement;
}
