/*
 * Maps the whole part through CaseMapping::ToLower and changes nothing else.
 */
#include "actions/text/LowercaseExecute.h"

#include "actions/text/CaseMapping.h"

QString CLowercaseExecute::TransformPart(const QString& part) const
{
    return CaseMapping::ToLower(part);
}
