#include "actions/text/RemoveAtEndExecute.h"

#include "actions/text/TextPosition.h"

QString CRemoveAtEndExecute::TransformPart(const QString& part) const
{
    if (count < 0 || part.size() < count)
        return part;
    // A character whose second half is cut goes whole.
    return part.left(TextPosition::ToBoundary(part, static_cast<int>(part.size()) - count, false));
}
