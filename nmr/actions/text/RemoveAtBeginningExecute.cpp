#include "actions/text/RemoveAtBeginningExecute.h"

#include "actions/text/TextPosition.h"

QString CRemoveAtBeginningExecute::TransformPart(const QString& part) const
{
    if (count < 0 || part.size() < count)
        return part;
    // A character whose first half is cut goes whole.
    return part.mid(TextPosition::ToBoundary(part, count, true));
}
