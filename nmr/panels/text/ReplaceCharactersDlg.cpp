/*
 * Builds the replace-characters panel as a separate grid: two headings, then three rows, each
 * holding a characters edit, a replacement edit and an ignore-case box. Focus starts in the first
 * characters edit.
 */
#include "panels/text/ReplaceCharactersDlg.h"

#include "panels/framework/WholeTextFocus.h"
#include "platform/Translate.h"

#include <QGridLayout>

using C = CReplaceCharactersSettings;

CReplaceCharactersDlg::CReplaceCharactersDlg(std::unique_ptr<CActionSettings> values) : CRenameDlg(std::move(values))
{
}

void CReplaceCharactersDlg::CreateControls()
{
    // The three pairs in a table of their own: the panel's label column stays that of "Change:".
    auto* table = new QWidget(Widget());
    auto* grid = new QGridLayout(table);
    grid->setContentsMargins(0, 0, 0, 0);
    QLabel* replace = Label(C::ReplaceLabel, Tr("Replace these characters:"));
    QLabel* with = Label(C::WithLabel, Tr("With:"));
    grid->addWidget(replace, 0, 0);
    grid->addWidget(with, 0, 1);
    // Each row of ids gives that row's characters edit, replacement edit and case box, placed in
    // columns 0, 1 and 2 of grid row r + 1 below the headings.
    const int ids[3][3] = {{C::Characters1, C::Replacement1, C::IgnoreCase1},
                           {C::Characters2, C::Replacement2, C::IgnoreCase2},
                           {C::Characters3, C::Replacement3, C::IgnoreCase3}};
    for (int row = 0; row < 3; ++row) {
        // Only the first row's names lack a number; row index 1 gets "Replace these characters 2"
        // and "With 2".
        const QString characters =
            row == 0 ? Tr("Replace these characters") : Tr("Replace these characters %1").arg(row + 1);
        const QString replacement = row == 0 ? Tr("With") : Tr("With %1").arg(row + 1);
        grid->addWidget(Named(Edit(ids[row][0]), characters), row + 1, 0);
        grid->addWidget(Named(Edit(ids[row][1]), replacement), row + 1, 1);
        grid->addWidget(Check(ids[row][2], Tr("Ignore case")), row + 1, 2);
    }
    // The buddies point the two headings at the first row's edits.
    replace->setBuddy(Control(C::Characters1));
    with->setBuddy(Control(C::Replacement1));
    AddRow({table});
}

void CReplaceCharactersDlg::SetInitialFocus()
{
    FocusWithWholeText(Control(C::Characters1));
}
