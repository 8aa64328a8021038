/*
 * Upper-cases a whole part through CaseMapping::ToUpper.
 */
#include "actions/text/UppercaseExecute.h"

#include "actions/text/CaseMapping.h"

QString CUppercaseExecute::TransformPart(const QString& part) const
{
    return CaseMapping::ToUpper(part);
}
