/*
 * Widget-free settings that put the date text before the part. They reuse CDateSettings with the
 * Trailing key word.
 */
#include "actions/sequence/AddDateAtBeginningSettings.h"

#include "actions/framework/ActionTable.h"
#include "settings/StringTable.h"
#include "actions/sequence/AddDateAtBeginningExecute.h"

CAddDateAtBeginningSettings::CAddDateAtBeginningSettings() : CDateSettings(ActionId::AddDateAtBegin, StringId::Trailing)
{
}

std::unique_ptr<CExecute> CAddDateAtBeginningSettings::BuildExecute(const ExecuteOptions& options)
{
    // Takes the same members and the same clock as the panel, so both build the same algorithm
    // object.
    return std::make_unique<CAddDateAtBeginningExecute>(options, date, dateFormat, timeFormat, seperator,
                                                        space, clock);
}
