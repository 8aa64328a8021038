/*
 * Stored setting of the prefix action: one text bound to control Text, handed unchanged to the
 * algorithm that puts it before the part.
 */
#include "actions/text/AddAtBeginningSettings.h"

#include "actions/framework/ActionTable.h"
#include "actions/text/AddAtBeginningExecute.h"
#include "settings/StringTable.h"

CAddAtBeginningSettings::CAddAtBeginningSettings() : CActionSettings(ActionId::AddAtBegin)
{
    PrefixedLastSelection();
    String(StringId::Add, text).Control(Text);
}

std::unique_ptr<CExecute> CAddAtBeginningSettings::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CAddAtBeginningExecute>(options, text);
}
