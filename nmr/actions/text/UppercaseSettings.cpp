/*
 * Settings-node side of the uppercase action: nothing to store; it builds a CUppercaseExecute from
 * the run's options.
 */
#include "actions/text/UppercaseSettings.h"

#include "actions/framework/ActionTable.h"
#include "actions/text/UppercaseExecute.h"

CUppercaseSettings::CUppercaseSettings() : CActionSettings(ActionId::Uppercase)
{
}

std::unique_ptr<CExecute> CUppercaseSettings::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CUppercaseExecute>(options);
}
