/*
 * Stored setting of the append action: one text bound to control Text, passed as is to the
 * algorithm that puts it after the part.
 */
#include "actions/text/AddAtEndSettings.h"

#include "actions/framework/ActionTable.h"
#include "actions/text/AddAtEndExecute.h"
#include "settings/StringTable.h"

CAddAtEndSettings::CAddAtEndSettings() : CActionSettings(ActionId::AddAtEnd)
{
    PrefixedLastSelection();
    String(StringId::Add, text).Control(Text);
}

std::unique_ptr<CExecute> CAddAtEndSettings::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CAddAtEndExecute>(options, text);
}
