/*
 * Removes a stretch of the part between a start point and an end point. The start is a position or
 * an occurrence of a text. The end is a position, an occurrence, or a number of characters, each
 * chosen by its own radio button. The constructor binds every value and both radio choices.
 * CreateControls lays out the choices and keeps each group's fields enabled to match its button.
 * CreateExecute and BuildExecute return nullptr when the chosen start or end text is empty.
 * Otherwise they translate the choices into the mode and selector numbers that
 * CRemoveAnywhereExecute takes.
 */
#include "actions/text/RemoveAnywhereDlg.h"

#include "settings/StringTable.h"
#include "actions/text/ControlRows.h"
#include "actions/text/RemoveAnywhereExecute.h"
#include "actions/text/TextPosition.h"
#include "actions/text/WholeTextFocus.h"

namespace {

constexpr int FromPosition = 1019;
constexpr int FromOccurrence = 1020;
constexpr int ToPosition = 1024;
constexpr int ToOccurrence = 1027;
constexpr int ToCount = 1030;

// Any control that is not a radio button, null included, counts as unchecked.
bool IsChecked(QWidget* control)
{
    auto* radio = qobject_cast<QRadioButton*>(control);
    return radio && radio->isChecked();
}

} // namespace

CRemoveAnywhereDlg::CRemoveAnywhereDlg() : CRenameDlg(7)
{
    PrefixedLastSelection();
    Int(StringId::OccurenceTypeRemove, fromOccurrenceSelector, 0).Control(1022);
    String(StringId::Occurence, fromOccurrenceText).Control(1041);
    Int(StringId::OrderType, fromPositionOrigin, 0).Control(1040);
    String(StringId::Position, fromPositionText, QStringLiteral("0")).Control(1023);
    Int(StringId::ToOccurenceType, toOccurrenceSelector, 0).Control(1029);
    String(StringId::ToOccurence, toOccurrenceText).Control(1042);
    Int(StringId::ToOrderType, toPositionOrigin, 0).Control(1025);
    Int(StringId::ToOrderOccurenceType, toOccurrenceSide, 0).Control(1028);
    String(StringId::ToPosition, toPositionText, QStringLiteral("0")).Control(1026);
    Int(StringId::ToRemoveType, toCountDirection, 0).Control(1031);
    String(StringId::ToRemove, toCountText, QStringLiteral("1")).Control(1043);
    // Each radio choice is stored as the id of its checked button, FromPosition and ToPosition by
    // default. FromText, ToText and BuildExecute compare against these ids.
    Int(StringId::RemoveAnywhereSelection, fromSelection, FromPosition).Radios({FromPosition, FromOccurrence});
    Int(StringId::ToRemoveAnywhereSelection, toSelection, ToPosition).Radios({ToPosition, ToOccurrence, ToCount});
}

void CRemoveAnywhereDlg::CreateControls()
{
    QWidget* panel = Widget();
    const QString occurrenceOf = QStringLiteral("occurence of");

    AddRow({Label(1146, QStringLiteral("Starting From:"))});
    QRadioButton* fromPosition = Radio(FromPosition, QStringLiteral("position number"));
    QRadioButton* fromOccurrence = Radio(FromOccurrence, QStringLiteral("the"));
    // Two boxes: the start and the end choices are separate groups of buttons.
    AddRow({ControlRows(panel, {{fromPosition, Edit(1023, true), Combo(1040, TextPosition::OriginItems())},
                                {fromOccurrence, Combo(1022, TextPosition::SelectorItems()), Label(1136, occurrenceOf),
                                 Edit(1041)}})});

    AddRow({Label(1155, QStringLiteral("To:"))});
    QRadioButton* toPosition = Radio(ToPosition, QStringLiteral("position number"));
    QRadioButton* toOccurrence = Radio(ToOccurrence, QStringLiteral("the"));
    QRadioButton* toCount = Radio(ToCount, QStringLiteral("Remove the"));
    AddRow({ControlRows(panel,
                        {{toPosition, Edit(1026, true), Combo(1025, TextPosition::OriginItems())},
                         {toOccurrence, Combo(1028, {QStringLiteral("start of the"), QStringLiteral("end of the")}),
                          Combo(1029, TextPosition::SelectorItems()), Label(1147, occurrenceOf), Edit(1042)},
                         {toCount, Combo(1031, {QStringLiteral("next"), QStringLiteral("previous")}), Edit(1043, true),
                          Label(1148, QStringLiteral("characters"))}})});

    // Enabling follows the buttons however they change, a program's setChecked included.
    for (QRadioButton* radio : {fromPosition, fromOccurrence, toPosition, toOccurrence, toCount})
        connect(radio, &QRadioButton::toggled, this, [this] { UpdateControlStates(); });
    SetTemplateSize(280, 190);
}

void CRemoveAnywhereDlg::UpdateControlStates()
{
    // There is nothing to enable or disable before the panel's widget exists.
    if (!Widget())
        return;
    // A stored choice that names no button counts as an occurrence, as in the algorithm.
    const bool fromPosition = IsChecked(Control(FromPosition));
    for (int id : {1023, 1040})
        Control(id)->setEnabled(fromPosition);
    for (int id : {1022, 1041})
        Control(id)->setEnabled(!fromPosition);

    // Each end group is enabled only with its own button checked. The occurrence group is the
    // fallback whenever neither position nor count is checked.
    const bool toPosition = IsChecked(Control(ToPosition));
    const bool toCount = IsChecked(Control(ToCount));
    for (int id : {1026, 1025})
        Control(id)->setEnabled(toPosition);
    for (int id : {1028, 1029, 1042})
        Control(id)->setEnabled(!toPosition && !toCount);
    for (int id : {1031, 1043})
        Control(id)->setEnabled(toCount);
}

void CRemoveAnywhereDlg::SetInitialFocus()
{
    FocusWithWholeText(Control(1023));
}

const QString& CRemoveAnywhereDlg::FromText() const
{
    // Any fromSelection other than FromPosition selects the occurrence text, in step with fromMode
    // 0 in BuildExecute.
    return fromSelection == FromPosition ? fromPositionText : fromOccurrenceText;
}

const QString& CRemoveAnywhereDlg::ToText() const
{
    // ToPosition picks the position text and ToCount the count text; anything else picks the
    // occurrence text, in step with toMode 1.
    return toSelection == ToPosition ? toPositionText : toSelection == ToCount ? toCountText : toOccurrenceText;
}

std::unique_ptr<CExecute> CRemoveAnywhereDlg::CreateExecute(int processFiles, int processFolders,
                                                            int processSubfolders, int confirm)
{
    // An empty start text gives nullptr here, before the base class runs. The end text is checked
    // in BuildExecute instead.
    if (FromText().isEmpty())
        return nullptr;
    return CRenameDlg::CreateExecute(processFiles, processFolders, processSubfolders, confirm);
}

std::unique_ptr<CExecute> CRemoveAnywhereDlg::BuildExecute(const ExecuteOptions& options)
{
    if (ToText().isEmpty())
        return nullptr;
    // Start mode 1 is a position and 0 an occurrence; end mode 0 is a position, 1 an occurrence
    // and 2 a count. For example, start from an occurrence and end with "Remove the next 3
    // characters". That gives fromMode 0 with fromOccurrenceSelector, and toMode 2 with
    // toCountDirection 0, text "3" and side -1.
    const int fromMode = fromSelection == FromPosition ? 1 : 0;
    const int fromSelector = fromMode == 1 ? fromPositionOrigin : fromOccurrenceSelector;
    const int toMode = toSelection == ToPosition ? 0 : toSelection == ToCount ? 2 : 1;
    const int toSelector = toMode == 0 ? toPositionOrigin : toMode == 2 ? toCountDirection : toOccurrenceSelector;
    // Only an occurrence end uses the start-or-end-of-occurrence choice; the other end modes pass
    // -1.
    const int side = toMode == 1 ? toOccurrenceSide : -1;
    return std::make_unique<CRemoveAnywhereExecute>(options, fromMode, fromSelector, FromText(), toMode, toSelector,
                                                    ToText(), side);
}
