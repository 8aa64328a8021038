#include "panels/text/AddAnywhereDlg.h"

#include "actions/text/TextPosition.h"
#include "panels/framework/ControlRows.h"
#include "panels/framework/WholeTextFocus.h"

using C = CAddAnywhereSettings;

CAddAnywhereDlg::CAddAnywhereDlg(std::unique_ptr<CActionSettings> values) : CRenameDlg(std::move(values))
{
}

void CAddAnywhereDlg::CreateControls()
{
    AddRow({Label(C::InsertLabel, QStringLiteral("Insert text:")), Edit(C::InsertText)});
    AddRow({Label(C::AtLabel, QStringLiteral("At:"))});
    QRadioButton* byPosition = Radio(C::ByPosition, QStringLiteral("position number"));
    QRadioButton* byOccurrence = Named(Radio(C::ByOccurrence, QString()), QStringLiteral("at an occurence"));
    AddRow({ControlRows(Widget(), {{byPosition, Named(Edit(C::PositionText, true), QStringLiteral("position number")),
                                    Named(Combo(C::PositionOrigin, TextPosition::OriginItems()), QStringLiteral("counted"))},
                                   {byOccurrence,
                                    Named(Combo(C::OccurrenceSide, {QStringLiteral("before the"), QStringLiteral("after the")}),
                                          QStringLiteral("before or after")),
                                    Named(Combo(C::OccurrenceSelector, TextPosition::SelectorItems()), QStringLiteral("which occurence")),
                                    nullptr, Label(C::OccurrenceLabel, QStringLiteral("occurence of")), Edit(C::OccurrenceText)}})});
    // Enabling follows the buttons however they change, a program's setChecked included.
    for (QRadioButton* radio : {byPosition, byOccurrence})
        connect(radio, &QRadioButton::toggled, this, [this] { UpdateControlStates(); });
    SetTemplateSize(260, 120);
}

void CAddAnywhereDlg::UpdateControlStates()
{
    // Without a chosen button the algorithm inserts at an occurrence: show that.
    EnableRowsOfChoice(C::ByPosition, {C::PositionText, C::PositionOrigin},
                       {C::OccurrenceSide, C::OccurrenceSelector, C::OccurrenceText});
}

void CAddAnywhereDlg::SetInitialFocus()
{
    FocusWithWholeText(Control(C::InsertText));
}
