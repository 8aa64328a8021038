/*
 * Builds the panel that removes characters from the end of a name: one row with a label, the count
 * edit and a "characters" label, with focus in that edit.
 */
#include "panels/text/RemoveAtEndDlg.h"

#include "panels/framework/WholeTextFocus.h"
#include "platform/Translate.h"

using C = CRemoveAtEndSettings;

CRemoveAtEndDlg::CRemoveAtEndDlg(std::unique_ptr<CActionSettings> values) : CRenameDlg(std::move(values))
{
}

void CRemoveAtEndDlg::CreateControls()
{
    AddRow({Label(C::RemoveLabel, Tr("Remove:")), Edit(C::Count, true),
            Label(C::CharactersLabel, Tr("characters"))});
}

void CRemoveAtEndDlg::SetInitialFocus()
{
    FocusWithWholeText(Control(C::Count));
}
