/*
 * Dialog with no fields of its own; it only builds the sentence case algorithm.
 */
#include "actions/text/CapitalDlg.h"

#include "actions/framework/ActionTable.h"
#include "actions/text/CapitalExecute.h"

CCapitalDlg::CCapitalDlg() : CRenameDlg(ActionId::Capital)
{
}

std::unique_ptr<CExecute> CCapitalDlg::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CCapitalExecute>(options);
}
