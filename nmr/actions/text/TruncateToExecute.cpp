#include "actions/text/TruncateToExecute.h"

QString CTruncateToExecute::TransformPart(const QString& part) const
{
    if (keepCount < 0 || keepCount >= part.size())
        return part;
    return part.left(keepCount);
}
