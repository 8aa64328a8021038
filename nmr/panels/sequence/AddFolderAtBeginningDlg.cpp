/*
 * Builds a panel with one check box, bound to the settings' Space member, on a single row.
 */
#include "panels/sequence/AddFolderAtBeginningDlg.h"
#include "platform/Translate.h"

CAddFolderAtBeginningDlg::CAddFolderAtBeginningDlg(std::unique_ptr<CActionSettings> values) : CRenameDlg(std::move(values))
{
}

void CAddFolderAtBeginningDlg::CreateControls()
{
    AddRow({Check(Settings::Space, Tr("Add a trailing space"))});
}
