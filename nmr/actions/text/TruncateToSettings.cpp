/*
 * Settings-node side of the truncate action. keepText is bound to the stored Truncate string
 * (default "1") and to control Keep. BuildExecute passes KeepCount's result to CTruncateToExecute.
 */
#include "actions/text/TruncateToSettings.h"

#include "actions/framework/ActionTable.h"
#include "actions/text/TextPosition.h"
#include "actions/text/TruncateToExecute.h"
#include "settings/StringTable.h"

#include <algorithm>

CTruncateToSettings::CTruncateToSettings() : CActionSettings(ActionId::Truncate)
{
    PrefixedLastSelection();
    String(StringId::Truncate, keepText, QStringLiteral("1")).Control(Keep);
}

int CTruncateToSettings::KeepCount(const QString& keepText)
{
    // all_of is true for an empty range, hence the isEmpty test: ReadNumber would read empty text
    // as 0 and cut every non-empty part to nothing.
    if (keepText.isEmpty() || !std::all_of(keepText.begin(), keepText.end(),
                                           [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return -1;
    // More digits than an int holds saturate: longer than any name, so nothing is cut.
    return TextPosition::ReadNumber(keepText);
}

std::unique_ptr<CExecute> CTruncateToSettings::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CTruncateToExecute>(options, KeepCount(keepText));
}
