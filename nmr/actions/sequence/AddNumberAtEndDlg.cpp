/*
 * Panel for the end-number action: it shows only the counter rows, and BuildExecute passes the
 * sort order, the per-folder flag, the start, step and padding text to the algorithm.
 */
#include "actions/sequence/AddNumberAtEndDlg.h"

#include "actions/framework/ActionTable.h"
#include "actions/sequence/AddNumberAtEndExecute.h"

CAddNumberAtEndDlg::CAddNumberAtEndDlg() : CSequenceDlg(ActionId::AddNumberAtEnd, Counting::Digits, 1)
{
    DeclareCounter(QStringLiteral("0"));
    DeclareOrder(0);
}

void CAddNumberAtEndDlg::CreateSequenceControls()
{
    AddCounterRows();
}

std::unique_ptr<CExecute> CAddNumberAtEndDlg::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CAddNumberAtEndExecute>(options, SortOrder(), SortWithinFolders(), StartText(), step, digits);
}
