/*
 * Builds the "Insert text" panel: the text row, then two rows, each headed by a radio button. The
 * position button leads a number edit and an origin combo. The occurrence button leads side and
 * selector combos, a label and the occurrence text. Every toggle of either button calls
 * UpdateControlStates, which enables only the chosen button's row.
 */
#include "panels/text/AddAnywhereDlg.h"

#include "actions/text/TextPosition.h"
#include "panels/framework/ControlRows.h"
#include "panels/framework/WholeTextFocus.h"
#include "platform/Translate.h"

using C = CAddAnywhereSettings;

CAddAnywhereDlg::CAddAnywhereDlg(std::unique_ptr<CActionSettings> values) : CRenameDlg(std::move(values))
{
}

void CAddAnywhereDlg::CreateControls()
{
    AddRow({Label(C::InsertLabel, Tr("Insert text:")), Edit(C::InsertText)});
    AddRow({Label(C::AtLabel, Tr("At:"))});
    QRadioButton* byPosition = Radio(C::ByPosition, Tr("position number"));
    // This button has no caption; its row's combos and label read after it as its text.
    QRadioButton* byOccurrence = Named(Radio(C::ByOccurrence, QString()), Tr("at an occurence"));
    AddRow({ControlRows(Widget(), {{byPosition, Named(Edit(C::PositionText, true), Tr("position number")),
                                    Named(Combo(C::PositionOrigin, TextPosition::OriginItems()), Tr("counted"))},
                                   {byOccurrence,
                                    Named(Combo(C::OccurrenceSide, {Tr("before the"), Tr("after the")}),
                                          Tr("before or after")),
                                    Named(Combo(C::OccurrenceSelector, TextPosition::SelectorItems()), Tr("which occurence")),
                                    nullptr, Label(C::OccurrenceLabel, Tr("occurence of")), Edit(C::OccurrenceText)}})});
    // Enabling follows the buttons however they change, a program's setChecked included.
    for (QRadioButton* radio : {byPosition, byOccurrence})
        connect(radio, &QRadioButton::toggled, this, [this] { UpdateControlStates(); });
    SetTemplateSize(260, 120);
}

// The first list is enabled when ByPosition is checked and the second when it is not, so the
// occurrence row is the one enabled when neither button is checked.
void CAddAnywhereDlg::UpdateControlStates()
{
    // Without a chosen button the algorithm inserts at an occurrence: show that.
    EnableRowsOfChoice(C::ByPosition, {C::PositionText, C::PositionOrigin},
                       {C::OccurrenceSide, C::OccurrenceSelector, C::OccurrenceText});
}

void CAddAnywhereDlg::SetInitialFocus()
{
    // The focus starts in the text to insert.
    FocusWithWholeText(Control(C::InsertText));
}
