/*
 * Adds two rows below the shared sequence rows: an "At:" label, and a choice between a position
 * number and an occurrence. Both choice rows sit in one child grid, which is added as a single
 * panel row. UpdateControlStates then enables only the fields of the chosen row.
 */
#include "panels/sequence/AddNumberAnywhereDlg.h"

#include "actions/text/TextPosition.h"
#include "platform/Translate.h"

#include <QGridLayout>
#include <QRadioButton>

using C = CAddNumberAnywhereSettings;

CAddNumberAnywhereDlg::CAddNumberAnywhereDlg(std::unique_ptr<CActionSettings> values) : CSequenceDlg(std::move(values))
{
}

void CAddNumberAnywhereDlg::CreateSequenceControls()
{
    AddRow({Label(C::AtLabel, Tr("At:"))});
    // Both radio buttons in one parent, so that choosing one clears the other.
    auto* at = new QWidget(Widget());
    auto* grid = new QGridLayout(at);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(Radio(C::PositionRadio, Tr("position number")), 0, 0);
    grid->addWidget(Named(Edit(C::PositionEdit, true), Tr("position number")), 0, 1);
    // Spans columns 2 and 3, above the selector list and the "occurence of" label in the row
    // below.
    grid->addWidget(Named(Combo(C::OriginCombo, TextPosition::OriginItems()), Tr("counted")), 0, 2, 1, 2);
    grid->addWidget(Named(Radio(C::OccurrenceRadio, QString()), Tr("at an occurence")), 1, 0);
    grid->addWidget(Named(Combo(C::SideCombo, {Tr("before the"), Tr("after the")}),
                          Tr("before or after")), 1, 1);
    grid->addWidget(Named(Combo(C::SelectorCombo, TextPosition::SelectorItems()), Tr("which occurence")), 1, 2);
    grid->addWidget(Label(C::OccurrenceLabel, Tr("occurence of")), 1, 3);
    grid->addWidget(Edit(C::OccurrenceEdit), 1, 4);
    AddRow({at});
}

void CAddNumberAnywhereDlg::UpdateControlStates()
{
    // Neither list names the radio buttons or OccurrenceLabel, so those stay as they are. With the
    // occurrence button chosen, only the side list, the selector list and the occurrence edit are
    // enabled.
    EnableRowsOfChoice(C::PositionRadio, {C::PositionEdit, C::OriginCombo},
                       {C::SideCombo, C::SelectorCombo, C::OccurrenceEdit});
}
