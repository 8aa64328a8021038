/*
 * Dialog that cuts characters off the start of a name. It has one edit for the count, bound to
 * countText, which BuildExecute parses as a number for CRemoveAtBeginningExecute.
 */
#include "actions/text/RemoveAtBeginningDlg.h"

#include "settings/StringTable.h"
#include "actions/text/RemoveAtBeginningExecute.h"
#include "actions/text/TextPosition.h"
#include "actions/text/WholeTextFocus.h"

CRemoveAtBeginningDlg::CRemoveAtBeginningDlg() : CRenameDlg(13)
{
    PrefixedLastSelection();
    // Edit 1000 is bound to countText with the default "1", and CreateControls must create an edit
    // with the same id.
    String(StringId::Remove, countText, QStringLiteral("1")).Control(1000);
}

void CRemoveAtBeginningDlg::CreateControls()
{
    AddRow({Label(1156, QStringLiteral("Remove:")), Edit(1000, true), Label(1148, QStringLiteral("characters"))});
}

void CRemoveAtBeginningDlg::SetInitialFocus()
{
    FocusWithWholeText(Control(1000));
}

std::unique_ptr<CExecute> CRemoveAtBeginningDlg::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CRemoveAtBeginningExecute>(options, TextPosition::ReadNumber(countText));
}
