/*
 * Settings-node side of the 8.3 truncation action: no values to store, it only builds a
 * CTruncateToMsDosFormatExecute from the run's options.
 */
#include "actions/text/TruncateToMsDosFormatSettings.h"

#include "actions/framework/ActionTable.h"
#include "actions/text/TruncateToMsDosFormatExecute.h"

CTruncateToMsDosFormatSettings::CTruncateToMsDosFormatSettings() : CActionSettings(ActionId::TruncateToMsDos)
{
}

std::unique_ptr<CExecute> CTruncateToMsDosFormatSettings::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CTruncateToMsDosFormatExecute>(options);
}
