/*
 * Builds the title-case panel from a heading, three radio buttons for the word limits, each in its
 * own row, and a force-lowercase check box. Focus starts on the only-spaces button when that
 * control exists.
 */
#include "panels/text/RenameTitleCase2Dlg.h"
#include "platform/Translate.h"

using C = CRenameTitleCase2Settings;

CRenameTitleCase2Dlg::CRenameTitleCase2Dlg(std::unique_ptr<CActionSettings> values) : CRenameDlg(std::move(values))
{
}

void CRenameTitleCase2Dlg::CreateControls()
{
    AddRow({Label(C::WordLimitsLabel, Tr("Word Limits:"))});
    AddRow({Radio(C::OnlySpaces, Tr("Only spaces delimit words"))});
    AddRow({Radio(C::AllNonLetters, Tr("All non-letter characters delimit words"))});
    AddRow({Radio(C::AllPunctuations, Tr("All punctuation signs and spaces delimit words"))});
    AddRow({Check(C::ForceLower, Tr("Force letters to lowercase where appropriate"))});
}

void CRenameTitleCase2Dlg::SetInitialFocus()
{
    if (QWidget* radio = Control(C::OnlySpaces))
        radio->setFocus();
}
