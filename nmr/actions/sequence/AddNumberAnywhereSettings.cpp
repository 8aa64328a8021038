/*
 * Stored settings of "Insert sequence number", the same as the panel: the constructor binds the
 * same fields, key words and defaults, and BuildExecute applies the same empty-field check and the
 * same mode choice. Position mode sends positionOrigin and positionText with side -1, and
 * occurrence mode sends the selector, the text and the side.
 */
#include "actions/sequence/AddNumberAnywhereSettings.h"

#include "actions/framework/ActionTable.h"
#include "settings/StringTable.h"
#include "actions/sequence/AddNumberAnywhereExecute.h"
#include "actions/text/TextPosition.h"

CAddNumberAnywhereSettings::CAddNumberAnywhereSettings()
    : CSequenceSettings(ActionId::AddNumberAnywhere, Counting::Digits, 1)
{
    DeclareCounter(QStringLiteral("0"));
    String(StringId::ToPosition, positionText, QStringLiteral("0")).Control(PositionEdit);
    Int(StringId::ToOrderType, positionOrigin, TextPosition::FromBeginning).Control(OriginCombo);
    String(StringId::ToOccurence, occurrenceText).Control(OccurrenceEdit);
    Int(StringId::ToOccurenceType, occurrenceSelector, TextPosition::First).Control(SelectorCombo);
    Int(StringId::ToOrderOccurenceType, occurrenceSide, TextPosition::Before).Control(SideCombo);
    // insertSelection holds a radio control number, so BuildExecute compares it with PositionRadio
    // and not with 0.
    Int(StringId::AddAnywhereSelection, insertSelection, PositionRadio).Radios({PositionRadio, OccurrenceRadio});
    DeclareOrder(0);
}

std::unique_ptr<CExecute> CAddNumberAnywhereSettings::BuildExecute(const ExecuteOptions& options)
{
    const bool byPosition = insertSelection == PositionRadio;
    const QString& field = byPosition ? positionText : occurrenceText;
    // Only the chosen mode's field is checked; an empty text in the other mode does not stop the
    // build.
    if (field.isEmpty() || start.isEmpty() || step.isEmpty() || digits.isEmpty())
        return nullptr;
    if (byPosition)
        return std::make_unique<CAddNumberAnywhereExecute>(options, SortOrder(), SortWithinFolders(), StartText(),
                                                           step, digits, 0, positionOrigin, positionText, -1);
    return std::make_unique<CAddNumberAnywhereExecute>(options, SortOrder(), SortWithinFolders(), StartText(), step,
                                                       digits, 1, occurrenceSelector, occurrenceText, occurrenceSide);
}
