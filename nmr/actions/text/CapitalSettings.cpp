#include "actions/text/CapitalSettings.h"

#include "actions/framework/ActionTable.h"
#include "actions/text/CapitalExecute.h"

// Settings with no fields of their own, kept only to build the sentence case algorithm.
CCapitalSettings::CCapitalSettings() : CActionSettings(ActionId::Capital)
{
}

std::unique_ptr<CExecute> CCapitalSettings::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CCapitalExecute>(options);
}
