#include "panels/text/RemoveCharactersDlg.h"

using C = CRemoveCharactersSettings;

CRemoveCharactersDlg::CRemoveCharactersDlg(std::unique_ptr<CActionSettings> values) : CRenameDlg(std::move(values))
{
}

void CRemoveCharactersDlg::CreateControls()
{
    QLabel* note = Label(C::Note, QStringLiteral("This action operates on individual characters not on character strings. "
                                                 "Use the actions in the \"Text\" category to perform operations on "
                                                 "character sequences."));
    note->setWordWrap(true);
    AddRow({note});
    AddRow({Label(C::RemoveLabel, QStringLiteral("Remove all these characters:")), Button(C::InfoButton, QStringLiteral("i"))});
    for (int row = 0; row < C::Rows; ++row)
        AddRow({Edit(C::FirstEdit + 2 * row), Check(C::FirstEdit + 2 * row + 1, QStringLiteral("Ignore case"))});
    SetTemplateSize(240, 150);
}

void CRemoveCharactersDlg::SetInitialFocus()
{
    if (QWidget* edit = Control(C::FirstEdit))
        edit->setFocus();
}
