/*
 * Settings form of the leading-text replace: its find text, replacement and case flag from
 * CFindReplaceSettings go to CReplaceAtBeginningExecute, which has no occurrence choice.
 */
#include "actions/text/ReplaceAtBeginningSettings.h"

#include "actions/framework/ActionTable.h"
#include "actions/text/ReplaceAtBeginningExecute.h"

CReplaceAtBeginningSettings::CReplaceAtBeginningSettings() : CFindReplaceSettings(ActionId::ReplaceAtBegin, false)
{
}

std::unique_ptr<CExecute> CReplaceAtBeginningSettings::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CReplaceAtBeginningExecute>(options, find, replacement, ignoreCase);
}
