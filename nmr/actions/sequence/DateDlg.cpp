#include "actions/sequence/DateDlg.h"

#include "actions/framework/StringTable.h"
#include "actions/sequence/DateFormats.h"

CDateDlg::CDateDlg(int actionId, int spaceKeyWordId, const QString& spaceBoxText)
    : CRenameDlg(actionId), spaceText(spaceBoxText)
{
    Int(StringId::Date, date, DateFormats::CreationDate).Control(DateControl::Use);
    Int(StringId::DateFormat, dateFormat, 16).Control(DateControl::Date);
    Int(StringId::TimeFormat, timeFormat, 1).Control(DateControl::Time);
    String(StringId::Seperator, seperator, QStringLiteral(" ")).Control(DateControl::Separator).MaxLength(1);
    if (spaceKeyWordId != 0)
        Int(spaceKeyWordId, space, 0).Control(DateControl::Space);
}

void CDateDlg::CreateControls()
{
    AddRow({Label(DateControl::UseLabel, QStringLiteral("Use:")),
            Combo(DateControl::Use, DateFormats::DateSourceTexts())});
    AddRow({Label(DateControl::DateLabel, QStringLiteral("Date:")),
            Combo(DateControl::Date, DateFormats::DateFormatTexts())});
    AddRow({Label(DateControl::SeparatorLabel, QStringLiteral("Separator:")), Edit(DateControl::Separator)});
    AddRow({Label(DateControl::TimeLabel, QStringLiteral("Time:")),
            Combo(DateControl::Time, DateFormats::TimeFormatTexts())});
    if (!spaceText.isEmpty())
        AddRow({Check(DateControl::Space, spaceText)});
}

void CDateDlg::SetInitialFocus()
{
    if (QWidget* use = Control(DateControl::Use))
        use->setFocus();
}
