#include "panels/text/RenameTitleCase2Dlg.h"

using C = CRenameTitleCase2Settings;

CRenameTitleCase2Dlg::CRenameTitleCase2Dlg(std::unique_ptr<CActionSettings> values) : CRenameDlg(std::move(values))
{
}

void CRenameTitleCase2Dlg::CreateControls()
{
    AddRow({Label(C::WordLimitsLabel, QStringLiteral("Word Limits:"))});
    AddRow({Radio(C::OnlySpaces, QStringLiteral("Only spaces delimit words"))});
    AddRow({Radio(C::AllNonLetters, QStringLiteral("All non-letter characters delimit words"))});
    AddRow({Radio(C::AllPunctuations, QStringLiteral("All punctuation signs and spaces delimit words"))});
    AddRow({Check(C::ForceLower, QStringLiteral("Force letters to lowercase where appropriate"))});
}

void CRenameTitleCase2Dlg::SetInitialFocus()
{
    if (QWidget* radio = Control(C::OnlySpaces))
        radio->setFocus();
}
