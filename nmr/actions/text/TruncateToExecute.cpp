#include "actions/text/TruncateToExecute.h"

#include "actions/text/TextPosition.h"

QString CTruncateToExecute::TransformPart(const QString& part) const
{
    if (keepCount < 0 || keepCount >= part.size())
        return part;
    // A cut between the halves of a surrogate pair drops the whole character: the part never
    // grows beyond keepCount units, nor keeps half a character.
    return part.left(TextPosition::ToBoundary(part, keepCount, false));
}
