/*
 * Binds properType to StringId::Type with default 0 and the TypeList control, and BuildExecute
 * passes it to CPropercaseExecute.
 */
#include "actions/text/PropercaseSettings.h"

#include "actions/framework/ActionTable.h"
#include "actions/text/PropercaseExecute.h"
#include "settings/StringTable.h"

CPropercaseSettings::CPropercaseSettings() : CActionSettings(ActionId::Propercase)
{
    PrefixedLastSelection();
    Int(StringId::Type, properType, 0).Control(TypeList);
}

std::unique_ptr<CExecute> CPropercaseSettings::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CPropercaseExecute>(options, properType);
}
