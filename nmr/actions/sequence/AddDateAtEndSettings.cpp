/*
 * Stored settings for adding the date after the part: the shared date settings hold the values,
 * and BuildExecute passes them with the clock to the end-adding algorithm.
 */
#include "actions/sequence/AddDateAtEndSettings.h"

#include "actions/framework/ActionTable.h"
#include "settings/StringTable.h"
#include "actions/sequence/AddDateAtEndExecute.h"

CAddDateAtEndSettings::CAddDateAtEndSettings() : CDateSettings(ActionId::AddDateAtEnd, StringId::Leading)
{
}

std::unique_ptr<CExecute> CAddDateAtEndSettings::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CAddDateAtEndExecute>(options, date, dateFormat, timeFormat, seperator, space, clock);
}
