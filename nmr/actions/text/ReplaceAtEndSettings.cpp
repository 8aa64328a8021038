/*
 * Settings form of the trailing-text replace: find text, replacement and case flag go to
 * CReplaceAtEndExecute, with no occurrence choice.
 */
#include "actions/text/ReplaceAtEndSettings.h"

#include "actions/framework/ActionTable.h"
#include "actions/text/ReplaceAtEndExecute.h"

CReplaceAtEndSettings::CReplaceAtEndSettings() : CFindReplaceSettings(ActionId::ReplaceAtEnd, false)
{
}

std::unique_ptr<CExecute> CReplaceAtEndSettings::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CReplaceAtEndExecute>(options, find, replacement, ignoreCase);
}
