/*
 * Builds the remove-anywhere panel. A start group offers a position row and an occurrence row, and
 * an end group offers position, occurrence and count rows, each row led by a radio button.
 * CreateControls lays out each group with ControlRows and connects every button's toggled signal
 * to UpdateControlStates. UpdateControlStates then enables the fields of the checked row in each
 * group and disables the others. Both occurrence rows reuse one translated "occurence of" label
 * text.
 */
#include "panels/text/RemoveAnywhereDlg.h"

#include "actions/text/TextPosition.h"
#include "panels/framework/ControlRows.h"
#include "panels/framework/WholeTextFocus.h"
#include "platform/Translate.h"

using C = CRemoveAnywhereSettings;

namespace {

// A null control or one that is not a radio button reads as unchecked.
bool IsChecked(QWidget* control)
{
    auto* radio = qobject_cast<QRadioButton*>(control);
    return radio && radio->isChecked();
}

} // namespace

CRemoveAnywhereDlg::CRemoveAnywhereDlg(std::unique_ptr<CActionSettings> values) : CRenameDlg(std::move(values))
{
}

void CRemoveAnywhereDlg::CreateControls()
{
    QWidget* panel = Widget();
    const QString occurrenceOf = Tr("occurence of");

    AddRow({Label(C::FromLabel, Tr("Starting From:"))});
    QRadioButton* fromPosition = Radio(C::FromPosition, Tr("position number"));
    QRadioButton* fromOccurrence = Radio(C::FromOccurrence, Tr("the"));
    // Two boxes: the start and the end choices are separate groups of buttons.
    AddRow({ControlRows(panel, {{fromPosition, Named(Edit(C::FromPositionText, true), Tr("starting from position number")),
                                 Named(Combo(C::FromPositionOrigin, TextPosition::OriginItems()), Tr("starting position counted"))},
                                {fromOccurrence, Named(Combo(C::FromOccurrenceSelector, TextPosition::SelectorItems()),
                                                       Tr("starting from which occurence")),
                                 Label(C::FromOccurrenceLabel, occurrenceOf), Edit(C::FromOccurrenceText)}})});

    AddRow({Label(C::ToLabel, Tr("To:"))});
    QRadioButton* toPosition = Radio(C::ToPosition, Tr("position number"));
    QRadioButton* toOccurrence = Radio(C::ToOccurrence, Tr("the"));
    QRadioButton* toCount = Radio(C::ToCount, Tr("Remove the"));
    AddRow({ControlRows(
        panel,
        {{toPosition, Named(Edit(C::ToPositionText, true), Tr("to position number")),
          Named(Combo(C::ToPositionOrigin, TextPosition::OriginItems()), Tr("end position counted"))},
         {toOccurrence,
          Named(Combo(C::ToOccurrenceSide, {Tr("start of the"), Tr("end of the")}),
                Tr("to the start or end")),
          Named(Combo(C::ToOccurrenceSelector, TextPosition::SelectorItems()), Tr("to which occurence")),
          Label(C::ToOccurrenceLabel, occurrenceOf), Edit(C::ToOccurrenceText)},
         {toCount, Named(Combo(C::ToCountDirection, {Tr("next"), Tr("previous")}),
                         Tr("next or previous")),
          Named(Edit(C::ToCountText, true), Tr("how many characters")),
          Label(C::CharactersLabel, Tr("characters"))}})});

    // Enabling follows the buttons however they change, a program's setChecked included.
    for (QRadioButton* radio : {fromPosition, fromOccurrence, toPosition, toOccurrence, toCount})
        connect(radio, &QRadioButton::toggled, this, [this] { UpdateControlStates(); });
    SetTemplateSize(280, 190);
}

// Derives every enabled state from the buttons alone, so repeated or reordered toggles always end
// in the same state. With no panel widget there are no controls, so it returns at once.
void CRemoveAnywhereDlg::UpdateControlStates()
{
    if (!Widget())
        return;
    // A stored choice that names no button counts as an occurrence, as in the algorithm.
    const bool fromPosition = IsChecked(Control(C::FromPosition));
    // If the start-position button is unchecked, whatever else is checked, the occurrence fields
    // are the ones enabled.
    for (int id : {C::FromPositionText, C::FromPositionOrigin})
        Control(id)->setEnabled(fromPosition);
    for (int id : {C::FromOccurrenceSelector, C::FromOccurrenceText})
        Control(id)->setEnabled(!fromPosition);

    // If neither the position nor the count button is checked, the occurrence row is enabled. For
    // example, with count checked, only direction and count are enabled. The "occurence of" and
    // "characters" labels are never disabled here.
    const bool toPosition = IsChecked(Control(C::ToPosition));
    const bool toCount = IsChecked(Control(C::ToCount));
    for (int id : {C::ToPositionText, C::ToPositionOrigin})
        Control(id)->setEnabled(toPosition);
    for (int id : {C::ToOccurrenceSide, C::ToOccurrenceSelector, C::ToOccurrenceText})
        Control(id)->setEnabled(!toPosition && !toCount);
    for (int id : {C::ToCountDirection, C::ToCountText})
        Control(id)->setEnabled(toCount);
}

void CRemoveAnywhereDlg::SetInitialFocus()
{
    // Focus starts in the start-position field even when the occurrence row is the one chosen.
    FocusWithWholeText(Control(C::FromPositionText));
}
