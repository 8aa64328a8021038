#include "actions/sequence/AddFolderAtEndDlg.h"

#include "settings/StringTable.h"
#include "actions/sequence/AddFolderAtEndExecute.h"

namespace {
constexpr int SpaceCheck = 1036;
}

CAddFolderAtEndDlg::CAddFolderAtEndDlg() : CRenameDlg(114)
{
    // The box reads "leading" but keeps its value under "trailing", as the beginning panel does.
    Int(StringId::Trailing, space, 0).Control(SpaceCheck);
}

void CAddFolderAtEndDlg::CreateControls()
{
    AddRow({Check(SpaceCheck, QStringLiteral("Add a leading space"))});
}

std::unique_ptr<CExecute> CAddFolderAtEndDlg::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CAddFolderAtEndExecute>(options, space);
}
