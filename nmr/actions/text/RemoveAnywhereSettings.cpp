/*
 * Keeps the settings of the remove-text action, each field bound to a panel control. It turns the
 * two radio selections into the mode and selector numbers that CRemoveAnywhereExecute expects.
 * FromText and ToText pick whichever edit's text the selected radio refers to. CreateExecute
 * refuses an empty start text before the base class is reached, and BuildExecute refuses an empty
 * end text.
 */
#include "actions/text/RemoveAnywhereSettings.h"

#include "actions/framework/ActionTable.h"
#include "actions/text/RemoveAnywhereExecute.h"
#include "settings/StringTable.h"

CRemoveAnywhereSettings::CRemoveAnywhereSettings() : CActionSettings(ActionId::RemoveAnywhere)
{
    PrefixedLastSelection();
    Int(StringId::OccurenceTypeRemove, fromOccurrenceSelector, 0).Control(FromOccurrenceSelector);
    String(StringId::Occurence, fromOccurrenceText).Control(FromOccurrenceText);
    Int(StringId::OrderType, fromPositionOrigin, 0).Control(FromPositionOrigin);
    // Position texts default to "0" and the count text to "1", so a fresh setting already holds
    // readable numbers.
    String(StringId::Position, fromPositionText, QStringLiteral("0")).Control(FromPositionText);
    Int(StringId::ToOccurenceType, toOccurrenceSelector, 0).Control(ToOccurrenceSelector);
    String(StringId::ToOccurence, toOccurrenceText).Control(ToOccurrenceText);
    Int(StringId::ToOrderType, toPositionOrigin, 0).Control(ToPositionOrigin);
    Int(StringId::ToOrderOccurenceType, toOccurrenceSide, 0).Control(ToOccurrenceSide);
    String(StringId::ToPosition, toPositionText, QStringLiteral("0")).Control(ToPositionText);
    Int(StringId::ToRemoveType, toCountDirection, 0).Control(ToCountDirection);
    String(StringId::ToRemove, toCountText, QStringLiteral("1")).Control(ToCountText);
    // Each radio group stores the id of its checked control, so the stored value is compared
    // directly against FromPosition, ToPosition and ToCount below.
    Int(StringId::RemoveAnywhereSelection, fromSelection, FromPosition).Radios({FromPosition, FromOccurrence});
    Int(StringId::ToRemoveAnywhereSelection, toSelection, ToPosition).Radios({ToPosition, ToOccurrence, ToCount});
}

const QString& CRemoveAnywhereSettings::FromText() const
{
    return fromSelection == FromPosition ? fromPositionText : fromOccurrenceText;
}

const QString& CRemoveAnywhereSettings::ToText() const
{
    // The occurrence text is the fallback: any toSelection other than ToPosition or ToCount reads
    // toOccurrenceText.
    return toSelection == ToPosition ? toPositionText : toSelection == ToCount ? toCountText : toOccurrenceText;
}

std::unique_ptr<CExecute> CRemoveAnywhereSettings::CreateExecute(int processFiles, int processFolders,
                                                                 int processSubfolders, int confirm)
{
    // Because this check runs before the base call, an empty start text produces no executor at
    // all.
    if (FromText().isEmpty())
        return nullptr;
    return CActionSettings::CreateExecute(processFiles, processFolders, processSubfolders, confirm);
}

std::unique_ptr<CExecute> CRemoveAnywhereSettings::BuildExecute(const ExecuteOptions& options)
{
    if (ToText().isEmpty())
        return nullptr;
    // FromPosition maps to fromMode 1, while ToPosition maps to toMode 0, matching the tests in
    // CRemoveAnywhereExecute.
    const int fromMode = fromSelection == FromPosition ? 1 : 0;
    const int fromSelector = fromMode == 1 ? fromPositionOrigin : fromOccurrenceSelector;
    // ToPosition gives 0, ToCount gives 2, and any other selection gives 1 (occurrence).
    const int toMode = toSelection == ToPosition ? 0 : toSelection == ToCount ? 2 : 1;
    const int toSelector = toMode == 0 ? toPositionOrigin : toMode == 2 ? toCountDirection : toOccurrenceSelector;
    // The other end modes get -1, and TransformPart never reads side for those modes.
    const int side = toMode == 1 ? toOccurrenceSide : -1;
    return std::make_unique<CRemoveAnywhereExecute>(options, fromMode, fromSelector, FromText(), toMode, toSelector,
                                                    ToText(), side);
}
