#include "panels/sequence/AddFolderAtEndDlg.h"

CAddFolderAtEndDlg::CAddFolderAtEndDlg(std::unique_ptr<CActionSettings> values) : CRenameDlg(std::move(values))
{
}

void CAddFolderAtEndDlg::CreateControls()
{
    AddRow({Check(Settings::Space, QStringLiteral("Add a leading space"))});
}
