/*
 * Dialog for inserting text either at a numbered position or beside an occurrence of a search
 * text. The constructor binds each stored setting to a control id, and CreateControls lays out one
 * row per mode with its radio button. UpdateControlStates enables only the chosen mode's controls.
 * BuildExecute turns the fields into an insert algorithm, or into none when the chosen mode's text
 * is empty.
 */
#include "actions/text/AddAnywhereDlg.h"

#include "actions/framework/ActionTable.h"
#include "settings/StringTable.h"
#include "actions/text/AddAnywhereExecute.h"
#include "actions/text/ControlRows.h"
#include "actions/text/TextPosition.h"
#include "actions/text/WholeTextFocus.h"

namespace {

// These are the radio ids and also the values stored in insertSelection, so the setting and the
// checked button agree.
constexpr int ByPosition = 1024;
constexpr int ByOccurrence = 1027;

} // namespace

CAddAnywhereDlg::CAddAnywhereDlg() : CRenameDlg(ActionId::AddAnywhere)
{
    PrefixedLastSelection();
    Int(StringId::ToOccurenceType, occurrenceSelector, 0).Control(1029);
    String(StringId::ToOccurence, occurrenceText).Control(1042);
    Int(StringId::ToOrderType, positionOrigin, 0).Control(1025);
    Int(StringId::ToOrderOccurenceType, occurrenceSide, 0).Control(1028);
    String(StringId::ToPosition, positionText, QStringLiteral("0")).Control(1026);
    String(StringId::Add, insertText).Control(1047);
    Int(StringId::AddAnywhereSelection, insertSelection, ByPosition).Radios({ByPosition, ByOccurrence});
}

void CAddAnywhereDlg::CreateControls()
{
    AddRow({Label(1134, QStringLiteral("Insert text:")), Edit(1047)});
    AddRow({Label(1135, QStringLiteral("At:"))});
    QRadioButton* byPosition = Radio(ByPosition, QStringLiteral("position number"));
    // No caption here: the row's combos and label complete the sentence, as in "before the ...
    // occurence of".
    QRadioButton* byOccurrence = Radio(ByOccurrence, QString());
    AddRow({ControlRows(Widget(), {{byPosition, Edit(1026, true), Combo(1025, TextPosition::OriginItems())},
                                   {byOccurrence,
                                    Combo(1028, {QStringLiteral("before the"), QStringLiteral("after the")}),
                                    Combo(1029, TextPosition::SelectorItems()), nullptr,
                                    Label(1136, QStringLiteral("occurence of")), Edit(1042)}})});
    // Enabling follows the buttons however they change, a program's setChecked included.
    for (QRadioButton* radio : {byPosition, byOccurrence})
        connect(radio, &QRadioButton::toggled, this, [this] { UpdateControlStates(); });
    SetTemplateSize(260, 120);
}

void CAddAnywhereDlg::UpdateControlStates()
{
    auto* byPosition = qobject_cast<QRadioButton*>(Control(ByPosition));
    // There is nothing to update while no radio button sits under that id.
    if (!byPosition)
        return;
    // Without a chosen button the algorithm inserts at an occurrence: show that.
    const bool position = byPosition->isChecked();
    for (int id : {1026, 1025})
        Control(id)->setEnabled(position);
    for (int id : {1028, 1029, 1042})
        Control(id)->setEnabled(!position);
}

void CAddAnywhereDlg::SetInitialFocus()
{
    FocusWithWholeText(Control(1047));
}

std::unique_ptr<CExecute> CAddAnywhereDlg::BuildExecute(const ExecuteOptions& options)
{
    if (insertSelection == ByPosition) {
        // An empty position text returns null instead of being read as a number.
        if (positionText.isEmpty())
            return nullptr;
        // Mode 0: the origin goes in as the selector, the search text is empty and side -1 goes
        // unused.
        return std::make_unique<CAddAnywhereExecute>(options, 0, positionOrigin,
                                                     TextPosition::ReadNumber(positionText), QString(), -1,
                                                     insertText);
    }
    if (occurrenceText.isEmpty())
        return nullptr;
    return std::make_unique<CAddAnywhereExecute>(options, 1, occurrenceSelector, 0, occurrenceText, occurrenceSide,
                                                 insertText);
}
