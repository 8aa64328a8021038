/*
 * Puts the replacement in place of a leading find text, both sides compared through FoldAsciiIf
 * when ignoreCase is set.
 */
#include "actions/text/ReplaceAtBeginningExecute.h"

#include "actions/text/AsciiFold.h"

QString CReplaceAtBeginningExecute::TransformPart(const QString& part) const
{
    if (part.size() < find.size())
        return part;
    if (FoldAsciiIf(part.left(find.size()), ignoreCase) != FoldAsciiIf(find, ignoreCase))
        return part;
    return replacement + part.mid(find.size());
}
