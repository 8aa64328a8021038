/*
 * Gives the sentence case of the part through the shared length-preserving case mapping.
 */
#include "actions/text/CapitalExecute.h"

#include "actions/text/CaseMapping.h"

QString CCapitalExecute::TransformPart(const QString& part) const
{
    return CaseMapping::ToSentenceCase(part);
}
