/*
 * Holds the remove-from-beginning count as text, defaulting to "1" and bound to the Count control.
 * BuildExecute parses it with TextPosition::ReadNumber each time it builds an executor.
 */
#include "actions/text/RemoveAtBeginningSettings.h"

#include "actions/framework/ActionTable.h"
#include "actions/text/RemoveAtBeginningExecute.h"
#include "actions/text/TextPosition.h"
#include "settings/StringTable.h"

CRemoveAtBeginningSettings::CRemoveAtBeginningSettings() : CActionSettings(ActionId::RemoveAtBegin)
{
    PrefixedLastSelection();
    String(StringId::Remove, countText, QStringLiteral("1")).Control(Count);
}

std::unique_ptr<CExecute> CRemoveAtBeginningSettings::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CRemoveAtBeginningExecute>(options, TextPosition::ReadNumber(countText));
}
