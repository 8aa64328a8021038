/*
 * Builds the remove-characters panel: a wrapping note, then a separate grid with a heading and an
 * "i" button, followed by one row per setting pair holding an edit and an ignore-case box. Focus
 * starts in the first edit if it exists.
 */
#include "panels/text/RemoveCharactersDlg.h"
#include "platform/Translate.h"

#include <QGridLayout>

using C = CRemoveCharactersSettings;

CRemoveCharactersDlg::CRemoveCharactersDlg(std::unique_ptr<CActionSettings> values) : CRenameDlg(std::move(values))
{
}

void CRemoveCharactersDlg::CreateControls()
{
    QLabel* note = Label(C::Note, Tr("This action operates on individual characters not on character strings. "
                                                 "Use the actions in the \"Text\" category to perform operations on "
                                                 "character sequences."));
    note->setWordWrap(true);
    AddRow({note});
    // The rows in a table of their own: the panel's label column stays that of "Change:".
    auto* table = new QWidget(Widget());
    auto* grid = new QGridLayout(table);
    grid->setContentsMargins(0, 0, 0, 0);
    // Column 0 takes all spare width, so the edits grow while the case boxes and the "i" button
    // stay narrow.
    grid->setColumnStretch(0, 1);
    QLabel* remove = Label(C::RemoveLabel, Tr("Remove all these characters:"));
    grid->addWidget(remove, 0, 0);
    grid->addWidget(Button(C::InfoButton, QStringLiteral("i")), 0, 1, Qt::AlignLeft);
    // Control ids pair up from FirstEdit, and grid row r + 1 lies below the heading. For example,
    // row 2 gets the edit FirstEdit + 4 and the box FirstEdit + 5, both in grid row 3.
    for (int row = 0; row < C::Rows; ++row) {
        const QString name = row == 0 ? Tr("Remove all these characters")
                                      : Tr("Remove all these characters %1").arg(row + 1);
        grid->addWidget(Named(Edit(C::FirstEdit + 2 * row), name), row + 1, 0);
        grid->addWidget(Check(C::FirstEdit + 2 * row + 1, Tr("Ignore case")), row + 1, 1);
    }
    // As buddy, the first edit is what the heading's label hands focus to.
    remove->setBuddy(Control(C::FirstEdit));
    AddRow({table});
    SetTemplateSize(240, 150);
}

void CRemoveCharactersDlg::SetInitialFocus()
{
    if (QWidget* edit = Control(C::FirstEdit))
        edit->setFocus();
}
