/*
 * Reverse dialog: no fields of its own, so the execute is built from the shared options alone.
 */
#include "actions/text/RevertDlg.h"

#include "actions/framework/ActionTable.h"
#include "actions/text/RevertExecute.h"

CRevertDlg::CRevertDlg() : CRenameDlg(ActionId::Revert)
{
}

std::unique_ptr<CExecute> CRevertDlg::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CRevertExecute>(options);
}
