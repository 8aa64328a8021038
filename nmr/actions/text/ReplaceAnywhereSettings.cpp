/*
 * Settings form of the anywhere replace: find text, replacement, replaceType and case flag from
 * CFindReplaceSettings feed CReplaceAnywhereExecute, where replaceType 0 replaces every match.
 */
#include "actions/text/ReplaceAnywhereSettings.h"

#include "actions/framework/ActionTable.h"
#include "actions/text/ReplaceAnywhereExecute.h"

CReplaceAnywhereSettings::CReplaceAnywhereSettings() : CFindReplaceSettings(ActionId::ReplaceAnywhere, true)
{
}

std::unique_ptr<CExecute> CReplaceAnywhereSettings::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CReplaceAnywhereExecute>(options, find, replacement, replaceType, ignoreCase);
}
