#include "panels/sequence/AddFolderAtBeginningDlg.h"

CAddFolderAtBeginningDlg::CAddFolderAtBeginningDlg(std::unique_ptr<CActionSettings> values) : CRenameDlg(std::move(values))
{
}

void CAddFolderAtBeginningDlg::CreateControls()
{
    AddRow({Check(Settings::Space, QStringLiteral("Add a trailing space"))});
}
