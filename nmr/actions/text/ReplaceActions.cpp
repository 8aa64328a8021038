/*
 * Registers the settings class of each replace, regular-expression, truncation and whole-name
 * action with the settings factories, keyed by its action id.
 */
#include "actions/text/ReplaceActions.h"

#include "actions/framework/ActionTable.h"
#include "actions/framework/SettingsFactories.h"
#include "actions/text/CompleteSettings.h"
#include "actions/text/ManuallySettings.h"
#include "actions/text/RegularExpressionSettings.h"
#include "actions/text/ReplaceAnywhereSettings.h"
#include "actions/text/ReplaceAtBeginningSettings.h"
#include "actions/text/ReplaceAtEndSettings.h"
#include "actions/text/ReplaceCharactersSettings.h"
#include "actions/text/TruncateToMsDosFormatSettings.h"
#include "actions/text/TruncateToSettings.h"

// Nine registrations, one per ActionId; the three replace-text settings share the
// CFindReplaceSettings base and pass it true for anywhere, false for beginning and end.
void RegisterReplaceSettings(SettingsFactories& factories)
{
    factories.Add<CReplaceAtBeginningSettings>(ActionId::ReplaceAtBegin);
    factories.Add<CReplaceAtEndSettings>(ActionId::ReplaceAtEnd);
    factories.Add<CReplaceAnywhereSettings>(ActionId::ReplaceAnywhere);
    factories.Add<CReplaceCharactersSettings>(ActionId::ReplaceCharacters);
    factories.Add<CTruncateToSettings>(ActionId::Truncate);
    factories.Add<CTruncateToMsDosFormatSettings>(ActionId::TruncateToMsDos);
    factories.Add<CRegularExpressionSettings>(ActionId::RegularExpression);
    factories.Add<CCompleteSettings>(ActionId::Complete);
    factories.Add<CManuallySettings>(ActionId::Manually);
}
