/*
 * Binds newText to the same StringId::New string and control 1000 (NewText) as the dialog panel,
 * and builds a CCompleteExecute from it.
 */
#include "actions/text/CompleteSettings.h"

#include "actions/framework/ActionTable.h"
#include "actions/text/CompleteExecute.h"
#include "settings/StringTable.h"

CCompleteSettings::CCompleteSettings() : CActionSettings(ActionId::Complete)
{
    PrefixedLastSelection();
    String(StringId::New, newText).Control(NewText);
}

std::unique_ptr<CExecute> CCompleteSettings::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CCompleteExecute>(options, newText);
}
