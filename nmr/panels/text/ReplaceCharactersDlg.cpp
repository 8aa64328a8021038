#include "panels/text/ReplaceCharactersDlg.h"

#include "panels/framework/WholeTextFocus.h"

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
    QLabel* replace = Label(C::ReplaceLabel, QStringLiteral("Replace these characters:"));
    QLabel* with = Label(C::WithLabel, QStringLiteral("With:"));
    grid->addWidget(replace, 0, 0);
    grid->addWidget(with, 0, 1);
    const int ids[3][3] = {{C::Characters1, C::Replacement1, C::IgnoreCase1},
                           {C::Characters2, C::Replacement2, C::IgnoreCase2},
                           {C::Characters3, C::Replacement3, C::IgnoreCase3}};
    for (int row = 0; row < 3; ++row) {
        const QString number = row == 0 ? QString() : QStringLiteral(" %1").arg(row + 1);
        grid->addWidget(Named(Edit(ids[row][0]), QStringLiteral("Replace these characters") + number), row + 1, 0);
        grid->addWidget(Named(Edit(ids[row][1]), QStringLiteral("With") + number), row + 1, 1);
        grid->addWidget(Check(ids[row][2], QStringLiteral("Ignore case")), row + 1, 2);
    }
    replace->setBuddy(Control(C::Characters1));
    with->setBuddy(Control(C::Replacement1));
    AddRow({table});
}

void CReplaceCharactersDlg::SetInitialFocus()
{
    FocusWithWholeText(Control(C::Characters1));
}
