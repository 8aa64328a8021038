/*
 * Dialog that cuts characters off the end of a name. It has one count edit bound to countText,
 * which BuildExecute parses as a number for CRemoveAtEndExecute.
 */
#include "actions/text/RemoveAtEndDlg.h"

#include "settings/StringTable.h"
#include "actions/text/RemoveAtEndExecute.h"
#include "actions/text/TextPosition.h"
#include "actions/text/WholeTextFocus.h"

CRemoveAtEndDlg::CRemoveAtEndDlg() : CRenameDlg(12)
{
    PrefixedLastSelection();
    // Edit 1000 is bound to countText with the default "1", and CreateControls creates an edit
    // with the same id.
    String(StringId::Remove, countText, QStringLiteral("1")).Control(1000);
}

void CRemoveAtEndDlg::CreateControls()
{
    AddRow({Label(1156, QStringLiteral("Remove:")), Edit(1000, true), Label(1148, QStringLiteral("characters"))});
}

void CRemoveAtEndDlg::SetInitialFocus()
{
    FocusWithWholeText(Control(1000));
}

std::unique_ptr<CExecute> CRemoveAtEndDlg::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CRemoveAtEndExecute>(options, TextPosition::ReadNumber(countText));
}
