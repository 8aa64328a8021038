/*
 * Binds selectText to StringId::New and control SelectText (1000), as the dialog panel does, and
 * BuildExecute passes it to CManuallyExecute.
 */
#include "actions/text/ManuallySettings.h"

#include "actions/framework/ActionTable.h"
#include "actions/text/ManuallyExecute.h"
#include "settings/StringTable.h"

CManuallySettings::CManuallySettings() : CActionSettings(ActionId::Manually)
{
    PrefixedLastSelection();
    String(StringId::New, selectText).Control(SelectText);
}

std::unique_ptr<CExecute> CManuallySettings::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CManuallyExecute>(options, selectText);
}
