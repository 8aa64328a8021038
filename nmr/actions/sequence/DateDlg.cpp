/*
 * Builds the shared date panel. The constructor binds the date source, the date format, the time
 * format, the one-character separator and, when it is given a key word, the space flag.
 * CreateControls lays out one row for each of these, with the check box last, and focus starts on
 * the "Use:" combo.
 */
#include "actions/sequence/DateDlg.h"

#include "settings/StringTable.h"
#include "actions/sequence/DateFormats.h"

#include <QHBoxLayout>

CDateDlg::CDateDlg(int actionId, int spaceKeyWordId, const QString& spaceBoxText)
    : CRenameDlg(actionId), spaceText(spaceBoxText)
{
    Int(StringId::Date, date, DateFormats::CreationDate).Control(DateControl::Use);
    // The defaults 16 and 1 are indexes into the lists that DateFormatTexts and TimeFormatTexts
    // build for these combos.
    Int(StringId::DateFormat, dateFormat, 16).Control(DateControl::Date);
    Int(StringId::TimeFormat, timeFormat, 1).Control(DateControl::Time);
    String(StringId::Seperator, seperator, QStringLiteral(" ")).Control(DateControl::Separator).MaxLength(1);
    // With key word 0 the space flag is not stored and keeps its member default.
    if (spaceKeyWordId != 0)
        Int(spaceKeyWordId, space, 0).Control(DateControl::Space);
}

void CDateDlg::CreateControls()
{
    AddRow({Label(DateControl::UseLabel, QStringLiteral("Use:")),
            Combo(DateControl::Use, DateFormats::DateSourceTexts())});
    AddRow({Label(DateControl::DateLabel, QStringLiteral("Date:")),
            Combo(DateControl::Date, DateFormats::DateFormatTexts())});
    // One character: a short box at the left, so it does not look like room for a text.
    QLineEdit* separator = Edit(DateControl::Separator);
    separator->setFixedWidth(separator->fontMetrics().horizontalAdvance(QStringLiteral("MMMM")));
    auto* separatorRow = new QWidget(Widget());
    auto* separatorLayout = new QHBoxLayout(separatorRow);
    separatorLayout->setContentsMargins(0, 0, 0, 0);
    separatorLayout->addWidget(separator);
    separatorLayout->addStretch(1);
    AddRow({Label(DateControl::SeparatorLabel, QStringLiteral("Separator:")), separatorRow});
    AddRow({Label(DateControl::TimeLabel, QStringLiteral("Time:")),
            Combo(DateControl::Time, DateFormats::TimeFormatTexts())});
    // An empty spaceText leaves out the check box row.
    if (!spaceText.isEmpty())
        AddRow({Check(DateControl::Space, spaceText)});
}

void CDateDlg::SetInitialFocus()
{
    // The focus is set only if the "Use:" combo exists.
    if (QWidget* use = Control(DateControl::Use))
        use->setFocus();
}
