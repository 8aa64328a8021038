/*
 * Has no stored values of its own: it passes only the action id and builds a CLowercaseExecute.
 */
#include "actions/text/LowercaseSettings.h"

#include "actions/framework/ActionTable.h"
#include "actions/text/LowercaseExecute.h"

CLowercaseSettings::CLowercaseSettings() : CActionSettings(ActionId::Lowercase)
{
}

std::unique_ptr<CExecute> CLowercaseSettings::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CLowercaseExecute>(options);
}
