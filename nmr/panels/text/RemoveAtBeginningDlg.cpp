/*
 * Builds the panel that removes characters from the start of a name: one row with a label, the
 * count edit and a "characters" label, with focus starting in the count edit.
 */
#include "panels/text/RemoveAtBeginningDlg.h"

#include "panels/framework/WholeTextFocus.h"
#include "platform/Translate.h"

using C = CRemoveAtBeginningSettings;

CRemoveAtBeginningDlg::CRemoveAtBeginningDlg(std::unique_ptr<CActionSettings> values) : CRenameDlg(std::move(values))
{
}

void CRemoveAtBeginningDlg::CreateControls()
{
    AddRow({Label(C::RemoveLabel, Tr("Remove:")), Edit(C::Count, true),
            Label(C::CharactersLabel, Tr("characters"))});
}

void CRemoveAtBeginningDlg::SetInitialFocus()
{
    FocusWithWholeText(Control(C::Count));
}
