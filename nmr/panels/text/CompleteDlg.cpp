/*
 * Builds the panel of the complete-rename action: one row pairs a label with the edit of the new
 * name, a second holds a wrapping note, and focus starts in that edit.
 */
#include "panels/text/CompleteDlg.h"

#include "panels/framework/WholeTextFocus.h"
#include "platform/Translate.h"

using C = CCompleteSettings;

CCompleteDlg::CCompleteDlg(std::unique_ptr<CActionSettings> values) : CRenameDlg(std::move(values))
{
}

void CCompleteDlg::CreateControls()
{
    AddRow({Label(C::NewTextLabel, Tr("New name:")), Edit(C::NewText)});
    QLabel* text = Label(C::Note, Tr("This option simply renames a file to a predefined name. This is only "
                                                 "interesting on conjunction with the droplet feature."));
    // Wrapping breaks the long note over several lines to fit the panel's width.
    text->setWordWrap(true);
    AddRow({text});
}

void CCompleteDlg::SetInitialFocus()
{
    FocusWithWholeText(Control(C::NewText));
}
