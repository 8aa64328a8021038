/*
 * Returns newText for every part and ignores the part's content, so an empty newText gives an
 * empty part.
 */
#include "actions/text/CompleteExecute.h"

QString CCompleteExecute::TransformPart(const QString&) const
{
    return newText;
}
