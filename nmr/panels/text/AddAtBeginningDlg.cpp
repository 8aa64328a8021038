/*
 * Builds the "Add text to beginning" panel as one labelled edit, and gives that edit the first
 * focus.
 */
#include "panels/text/AddAtBeginningDlg.h"

#include "panels/framework/WholeTextFocus.h"
#include "platform/Translate.h"

using C = CAddAtBeginningSettings;

CAddAtBeginningDlg::CAddAtBeginningDlg(std::unique_ptr<CActionSettings> values) : CRenameDlg(std::move(values))
{
}

void CAddAtBeginningDlg::CreateControls()
{
    AddRow({Label(C::TextLabel, Tr("Add:")), Edit(C::Text)});
}

void CAddAtBeginningDlg::SetInitialFocus()
{
    FocusWithWholeText(Control(C::Text));
}
