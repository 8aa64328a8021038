/*
 * Panel for putting the folder name at the beginning: one check box bound to the space flag, whose
 * value BuildExecute hands straight to the algorithm.
 */
#include "actions/sequence/AddFolderAtBeginningDlg.h"

#include "settings/StringTable.h"
#include "actions/sequence/AddFolderAtBeginningExecute.h"

namespace {
constexpr int SpaceCheck = 1036;
}

CAddFolderAtBeginningDlg::CAddFolderAtBeginningDlg() : CRenameDlg(81)
{
    // Binds space to the check box and stores it under the "trailing" key word, 0 when nothing is
    // saved.
    Int(StringId::Trailing, space, 0).Control(SpaceCheck);
}

void CAddFolderAtBeginningDlg::CreateControls()
{
    AddRow({Check(SpaceCheck, QStringLiteral("Add a trailing space"))});
}

std::unique_ptr<CExecute> CAddFolderAtBeginningDlg::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CAddFolderAtBeginningExecute>(options, space);
}
