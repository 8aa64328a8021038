/*
 * Dialog for removing specific characters. It shows four edit rows, each paired with an "Ignore
 * case" box. Control ids are computed from FirstEdit, so the constructor's bindings and the
 * widgets made in CreateControls agree. The stored characters and flags go straight to
 * CRemoveCharactersExecute.
 */
#include "actions/text/RemoveCharactersDlg.h"

#include "actions/framework/ActionTable.h"
#include "actions/text/RemoveCharactersExecute.h"

#include <QWidget>

namespace {

// Row i: edit 1181 + 2i, its "Ignore case" box one number above.
constexpr int FirstEdit = 1181;

} // namespace

CRemoveCharactersDlg::CRemoveCharactersDlg() : CRenameDlg(ActionId::RemoveCharacters)
{
    PrefixedLastSelection();
    // Row 0 binds edit 1181 and box 1182, and row 3 binds edit 1187 and box 1188. Setting names
    // carry row + 1, so their keys end in 1 to 4.
    for (int row = 0; row < 4; ++row) {
        const QString number = QString::number(row + 1);
        Int(Literal(QStringLiteral("RemoveCharacters_IgnoreCase") + number), ignoreCase[row], 0)
            .Control(FirstEdit + 2 * row + 1);
        String(Literal(QStringLiteral("RemoveCharacters_Remove") + number), characters[row])
            .Control(FirstEdit + 2 * row);
    }
}

void CRemoveCharactersDlg::CreateControls()
{
    QLabel* note = Label(1133, QStringLiteral("This action operates on individual characters not on character strings. "
                                              "Use the actions in the \"Text\" category to perform operations on "
                                              "character sequences."));
    // Without word wrap the long note would stay on one line.
    note->setWordWrap(true);
    AddRow({note});
    AddRow({Label(1189, QStringLiteral("Remove all these characters:")), Button(1190, QStringLiteral("i"))});
    for (int row = 0; row < 4; ++row)
        AddRow({Edit(FirstEdit + 2 * row), Check(FirstEdit + 2 * row + 1, QStringLiteral("Ignore case"))});
    SetTemplateSize(240, 150);
}

void CRemoveCharactersDlg::SetInitialFocus()
{
    // Focus is set only when Control returns a widget for the first edit.
    if (QWidget* edit = Control(FirstEdit))
        edit->setFocus();
}

std::unique_ptr<CExecute> CRemoveCharactersDlg::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CRemoveCharactersExecute>(options, characters, ignoreCase);
}
