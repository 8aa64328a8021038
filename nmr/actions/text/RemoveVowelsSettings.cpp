/*
 * Settings for removing vowels. There is nothing to store, so BuildExecute passes on only the
 * shared options.
 */
#include "actions/text/RemoveVowelsSettings.h"

#include "actions/framework/ActionTable.h"
#include "actions/text/RemoveVowelsExecute.h"

CRemoveVowelsSettings::CRemoveVowelsSettings() : CActionSettings(ActionId::RemoveVowels)
{
}

std::unique_ptr<CExecute> CRemoveVowelsSettings::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CRemoveVowelsExecute>(options);
}
