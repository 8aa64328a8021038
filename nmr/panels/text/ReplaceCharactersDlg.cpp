#include "panels/text/ReplaceCharactersDlg.h"

#include "panels/framework/WholeTextFocus.h"

using C = CReplaceCharactersSettings;

CReplaceCharactersDlg::CReplaceCharactersDlg(std::unique_ptr<CActionSettings> values) : CRenameDlg(std::move(values))
{
}

void CReplaceCharactersDlg::CreateControls()
{
    AddRow({Label(C::ReplaceLabel, QStringLiteral("Replace these characters:")), Label(C::WithLabel, QStringLiteral("With:"))});
    AddRow({Edit(C::Characters1), Edit(C::Replacement1), Check(C::IgnoreCase1, QStringLiteral("Ignore case"))});
    AddRow({Edit(C::Characters2), Edit(C::Replacement2), Check(C::IgnoreCase2, QStringLiteral("Ignore case"))});
    AddRow({Edit(C::Characters3), Edit(C::Replacement3), Check(C::IgnoreCase3, QStringLiteral("Ignore case"))});
}

void CReplaceCharactersDlg::SetInitialFocus()
{
    FocusWithWholeText(Control(C::Characters1));
}
