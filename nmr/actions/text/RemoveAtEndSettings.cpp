/*
 * Holds the remove-from-end count as text, defaulting to "1" and bound to the Count control.
 * BuildExecute parses it with TextPosition::ReadNumber for each executor.
 */
#include "actions/text/RemoveAtEndSettings.h"

#include "actions/framework/ActionTable.h"
#include "actions/text/RemoveAtEndExecute.h"
#include "actions/text/TextPosition.h"
#include "settings/StringTable.h"

CRemoveAtEndSettings::CRemoveAtEndSettings() : CActionSettings(ActionId::RemoveAtEnd)
{
    PrefixedLastSelection();
    String(StringId::Remove, countText, QStringLiteral("1")).Control(Count);
}

std::unique_ptr<CExecute> CRemoveAtEndSettings::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CRemoveAtEndExecute>(options, TextPosition::ReadNumber(countText));
}
