/*
 * Builds the date panel from the date-format lists. The separator field is narrow, and the
 * settings' space key word picks a trailing-space check box, a leading-space check box or none.
 * Initial focus goes to the "Use:" list.
 */
#include "panels/sequence/DateDlg.h"

#include "actions/sequence/DateFormats.h"
#include "settings/StringTable.h"
#include "platform/Translate.h"

#include <QHBoxLayout>

using C = CDateSettings;

CDateDlg::CDateDlg(std::unique_ptr<CActionSettings> values) : CRenameDlg(std::move(values))
{
}

void CDateDlg::CreateControls()
{
    AddRow({Label(C::UseLabel, Tr("Use:")), Combo(C::Use, DateFormats::DateSourceTexts())});
    AddRow({Label(C::DateLabel, Tr("Date:")), Combo(C::Date, DateFormats::DateFormatTexts())});
    // One character: a short box at the left, so it does not look like room for a text.
    QLineEdit* separator = Edit(C::Separator);
    // Fixed at four 'M' wide in the edit's own font; the stretch after it keeps the box from
    // widening with the row.
    separator->setFixedWidth(separator->fontMetrics().horizontalAdvance(QStringLiteral("MMMM")));
    auto* separatorRow = new QWidget(Widget());
    auto* separatorLayout = new QHBoxLayout(separatorRow);
    separatorLayout->setContentsMargins(0, 0, 0, 0);
    separatorLayout->addWidget(separator);
    separatorLayout->addStretch(1);
    AddRow({Label(C::SeparatorLabel, Tr("Separator:")), separatorRow});
    AddRow({Label(C::TimeLabel, Tr("Time:")), Combo(C::Time, DateFormats::TimeFormatTexts())});
    // Any key word other than these two leaves the panel without a space check box.
    const int space = ValuesAs<Settings>().SpaceKeyWord();
    if (space == StringId::Trailing)
        AddRow({Check(C::Space, Tr("Add a trailing space"))});
    else if (space == StringId::Leading)
        AddRow({Check(C::Space, Tr("Add a leading space"))});
}

void CDateDlg::SetInitialFocus()
{
    // Control returns null before the widget is built, and then nothing is focused.
    if (QWidget* use = Control(C::Use))
        use->setFocus();
}
