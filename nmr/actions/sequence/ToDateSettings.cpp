/*
 * Stored settings for renaming to a date: builds the same date algorithm from the stored source,
 * formats, separator and clock.
 */
#include "actions/sequence/ToDateSettings.h"

#include "actions/framework/ActionTable.h"
#include "actions/sequence/ToDateExecute.h"

CToDateSettings::CToDateSettings() : CDateSettings(ActionId::ToDate, 0)
{
}

std::unique_ptr<CExecute> CToDateSettings::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CToDateExecute>(options, date, dateFormat, timeFormat, seperator, clock);
}
