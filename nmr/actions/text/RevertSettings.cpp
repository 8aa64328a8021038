/*
 * Reverse settings: no value of its own is stored, and CRevertExecute is built from the shared
 * options alone.
 */
#include "actions/text/RevertSettings.h"

#include "actions/framework/ActionTable.h"
#include "actions/text/RevertExecute.h"

CRevertSettings::CRevertSettings() : CActionSettings(ActionId::Revert)
{
}

std::unique_ptr<CExecute> CRevertSettings::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CRevertExecute>(options);
}
