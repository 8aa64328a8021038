/*
 * Panel of the renumber action: declares a counter starting at "0" and the order list defaulting
 * to index 0, then builds a CRenumberExecute from them.
 */
#include "actions/sequence/RenumberDlg.h"

#include "actions/framework/ActionTable.h"
#include "actions/sequence/RenumberExecute.h"

CRenumberDlg::CRenumberDlg() : CSequenceDlg(ActionId::Renumber, Counting::Digits, 1)
{
    DeclareCounter(QStringLiteral("0"));
    DeclareOrder(0);
}

void CRenumberDlg::CreateSequenceControls()
{
    AddCounterRows();
}

std::unique_ptr<CExecute> CRenumberDlg::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CRenumberExecute>(options, SortOrder(), SortWithinFolders(), StartText(), step, digits);
}
