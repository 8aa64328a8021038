/*
 * Stored settings for the end-number action: they declare the counter and the order and pass them,
 * with the typed step and padding, to the algorithm.
 */
#include "actions/sequence/AddNumberAtEndSettings.h"

#include "actions/framework/ActionTable.h"
#include "actions/sequence/AddNumberAtEndExecute.h"

CAddNumberAtEndSettings::CAddNumberAtEndSettings() : CSequenceSettings(ActionId::AddNumberAtEnd, Counting::Digits, 1)
{
    DeclareCounter(QStringLiteral("0"));
    DeclareOrder(0);
}

std::unique_ptr<CExecute> CAddNumberAtEndSettings::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CAddNumberAtEndExecute>(options, SortOrder(), SortWithinFolders(), StartText(), step, digits);
}
