/*
 * Builds a one-row panel: a check box bound to Space, offering a leading space.
 */
#include "panels/sequence/AddFolderAtEndDlg.h"
#include "platform/Translate.h"

CAddFolderAtEndDlg::CAddFolderAtEndDlg(std::unique_ptr<CActionSettings> values) : CRenameDlg(std::move(values))
{
}

void CAddFolderAtEndDlg::CreateControls()
{
    AddRow({Check(Settings::Space, Tr("Add a leading space"))});
}
