/*
 * Uses the same literal key and control id 1095 for the separator as the dialog panel, and
 * BuildExecute passes it to CExpandCamelCaseExecute.
 */
#include "actions/text/ExpandCamelCaseSettings.h"

#include "actions/framework/ActionTable.h"
#include "actions/text/ExpandCamelCaseExecute.h"

CExpandCamelCaseSettings::CExpandCamelCaseSettings() : CActionSettings(ActionId::ExpandCamelCase)
{
    String(Literal(QStringLiteral("ExpandCamelCase_Separator")), separator).Control(Separator);
}

std::unique_ptr<CExecute> CExpandCamelCaseSettings::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CExpandCamelCaseExecute>(options, separator);
}
