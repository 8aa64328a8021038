/*
 * Panel that shows only the counter rows and hands the sort order, the per-folder flag, the start,
 * step and padding text to the beginning-number algorithm.
 */
#include "actions/sequence/AddNumberAtBeginningDlg.h"

#include "actions/framework/ActionTable.h"
#include "actions/sequence/AddNumberAtBeginningExecute.h"

CAddNumberAtBeginningDlg::CAddNumberAtBeginningDlg() : CSequenceDlg(ActionId::AddNumberAtBegin, Counting::Digits, 1)
{
    DeclareCounter(QStringLiteral("0"));
    DeclareOrder(0);
}

void CAddNumberAtBeginningDlg::CreateSequenceControls()
{
    AddCounterRows();
}

std::unique_ptr<CExecute> CAddNumberAtBeginningDlg::BuildExecute(const ExecuteOptions& options)
{
    // step and digits go as typed; the algorithm parses them.
    return std::make_unique<CAddNumberAtBeginningExecute>(options, SortOrder(), SortWithinFolders(), StartText(), step, digits);
}
