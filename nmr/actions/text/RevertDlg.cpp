#include "actions/text/RevertDlg.h"

#include "actions/text/RevertExecute.h"

CRevertDlg::CRevertDlg() : CRenameDlg(89)
{
}

std::unique_ptr<CExecute> CRevertDlg::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CRevertExecute>(options);
}
