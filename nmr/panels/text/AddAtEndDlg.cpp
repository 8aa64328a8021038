/*
 * Builds the "Add text to end" panel as one labelled edit, and gives that edit the first focus.
 */
#include "panels/text/AddAtEndDlg.h"

#include "panels/framework/WholeTextFocus.h"
#include "platform/Translate.h"

using C = CAddAtEndSettings;

CAddAtEndDlg::CAddAtEndDlg(std::unique_ptr<CActionSettings> values) : CRenameDlg(std::move(values))
{
}

void CAddAtEndDlg::CreateControls()
{
    AddRow({Label(C::TextLabel, Tr("Add:")), Edit(C::Text)});
}

void CAddAtEndDlg::SetInitialFocus()
{
    FocusWithWholeText(Control(C::Text));
}
