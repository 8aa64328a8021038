/*
 * Settings twin of the renumber panel: it makes the same counter and order declarations and builds
 * the same CRenumberExecute from them.
 */
#include "actions/sequence/RenumberSettings.h"

#include "actions/framework/ActionTable.h"
#include "actions/sequence/RenumberExecute.h"

CRenumberSettings::CRenumberSettings() : CSequenceSettings(ActionId::Renumber, Counting::Digits, 1)
{
    DeclareCounter(QStringLiteral("0"));
    DeclareOrder(0);
}

std::unique_ptr<CExecute> CRenumberSettings::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CRenumberExecute>(options, SortOrder(), SortWithinFolders(), StartText(), step, digits);
}
