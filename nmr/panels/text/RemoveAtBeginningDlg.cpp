#include "panels/text/RemoveAtBeginningDlg.h"

#include "panels/framework/WholeTextFocus.h"

using C = CRemoveAtBeginningSettings;

CRemoveAtBeginningDlg::CRemoveAtBeginningDlg(std::unique_ptr<CActionSettings> values) : CRenameDlg(std::move(values))
{
}

void CRemoveAtBeginningDlg::CreateControls()
{
    AddRow({Label(C::RemoveLabel, QStringLiteral("Remove:")), Edit(C::Count, true),
            Label(C::CharactersLabel, QStringLiteral("characters"))});
}

void CRemoveAtBeginningDlg::SetInitialFocus()
{
    FocusWithWholeText(Control(C::Count));
}
