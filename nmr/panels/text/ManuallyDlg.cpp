/*
 * Builds the panel of the manual-rename action: one row pairs a label with the edit of the text to
 * select, a second holds a wrapping note, and focus starts in that edit.
 */
#include "panels/text/ManuallyDlg.h"

#include "panels/framework/WholeTextFocus.h"
#include "platform/Translate.h"

using C = CManuallySettings;

CManuallyDlg::CManuallyDlg(std::unique_ptr<CActionSettings> values) : CRenameDlg(std::move(values))
{
}

void CManuallyDlg::CreateControls()
{
    AddRow({Label(C::SelectLabel, Tr("Select:")), Edit(C::SelectText)});
    QLabel* text = Label(C::Note, Tr("This option simply brings up the rename dialog box for each of the "
                                                 "selected items, letting you do a manual rename."));
    text->setWordWrap(true);
    AddRow({text});
}

void CManuallyDlg::SetInitialFocus()
{
    FocusWithWholeText(Control(C::SelectText));
}
