/*
 * Stored settings of the insert action: each field is bound to its string id and control, and
 * BuildExecute picks the position or occurrence mode from insertSelection.
 */
#include "actions/text/AddAnywhereSettings.h"

#include "actions/framework/ActionTable.h"
#include "actions/text/AddAnywhereExecute.h"
#include "actions/text/TextPosition.h"
#include "settings/StringTable.h"

CAddAnywhereSettings::CAddAnywhereSettings() : CActionSettings(ActionId::AddAnywhere)
{
    PrefixedLastSelection();
    Int(StringId::ToOccurenceType, occurrenceSelector, 0).Control(OccurrenceSelector);
    String(StringId::ToOccurence, occurrenceText).Control(OccurrenceText);
    Int(StringId::ToOrderType, positionOrigin, 0).Control(PositionOrigin);
    Int(StringId::ToOrderOccurenceType, occurrenceSide, 0).Control(OccurrenceSide);
    String(StringId::ToPosition, positionText, QStringLiteral("0")).Control(PositionText);
    String(StringId::Add, insertText).Control(InsertText);
    // ByPosition is the default, so a fresh setting inserts at position text "0".
    Int(StringId::AddAnywhereSelection, insertSelection, ByPosition).Radios({ByPosition, ByOccurrence});
}

std::unique_ptr<CExecute> CAddAnywhereSettings::BuildExecute(const ExecuteOptions& options)
{
    if (insertSelection == ByPosition) {
        // An empty text for the chosen mode yields null instead of an algorithm.
        if (positionText.isEmpty())
            return nullptr;
        return std::make_unique<CAddAnywhereExecute>(options, 0, positionOrigin,
                                                     TextPosition::ReadNumber(positionText), QString(), -1,
                                                     insertText);
    }
    if (occurrenceText.isEmpty())
        return nullptr;
    // Mode 1 passes position 0, which goes unused; here the selector picks the occurrence and side
    // says before or after.
    return std::make_unique<CAddAnywhereExecute>(options, 1, occurrenceSelector, 0, occurrenceText, occurrenceSide,
                                                 insertText);
}
