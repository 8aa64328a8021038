/*
 * Stored settings for the beginning-number action: only the counter and the order are declared,
 * and BuildExecute passes them with the typed step and padding text to the algorithm.
 */
#include "actions/sequence/AddNumberAtBeginningSettings.h"

#include "actions/framework/ActionTable.h"
#include "actions/sequence/AddNumberAtBeginningExecute.h"

CAddNumberAtBeginningSettings::CAddNumberAtBeginningSettings() : CSequenceSettings(ActionId::AddNumberAtBegin, Counting::Digits, 1)
{
    DeclareCounter(QStringLiteral("0"));
    DeclareOrder(0);
}

std::unique_ptr<CExecute> CAddNumberAtBeginningSettings::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CAddNumberAtBeginningExecute>(options, SortOrder(), SortWithinFolders(), StartText(), step, digits);
}
