/*
 * Builds the truncation panel: one row with a label, the edit of the count of characters to keep
 * and a "characters" label, with focus in that edit.
 */
#include "panels/text/TruncateToDlg.h"

#include "panels/framework/WholeTextFocus.h"
#include "platform/Translate.h"

using C = CTruncateToSettings;

CTruncateToDlg::CTruncateToDlg(std::unique_ptr<CActionSettings> values) : CRenameDlg(std::move(values))
{
}

void CTruncateToDlg::CreateControls()
{
    AddRow({Label(C::LeaveLabel, Tr("Leave:")), Edit(C::Keep, true),
            Label(C::CharactersLabel, Tr("characters"))});
}

void CTruncateToDlg::SetInitialFocus()
{
    FocusWithWholeText(Control(C::Keep));
}
