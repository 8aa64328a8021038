/*
 * Registers a settings factory for each of the nine case and word actions, pairing every action id
 * with its own settings class. They come in the order the header lists them, and title case's id
 * takes CRenameTitleCase2Settings.
 */
#include "actions/text/CaseActions.h"

#include "actions/framework/ActionTable.h"
#include "actions/framework/SettingsFactories.h"
#include "actions/text/CapitalSettings.h"
#include "actions/text/ExpandCamelCaseSettings.h"
#include "actions/text/LowercaseSettings.h"
#include "actions/text/PropercaseSettings.h"
#include "actions/text/RenameTitleCase2Settings.h"
#include "actions/text/RepairEncodingSettings.h"
#include "actions/text/RevertSettings.h"
#include "actions/text/SwapWordsSettings.h"
#include "actions/text/UppercaseSettings.h"

void RegisterCaseSettings(SettingsFactories& factories)
{
    factories.Add<CLowercaseSettings>(ActionId::Lowercase);
    factories.Add<CCapitalSettings>(ActionId::Capital);
    factories.Add<CRenameTitleCase2Settings>(ActionId::RenameTitleCase);
    factories.Add<CUppercaseSettings>(ActionId::Uppercase);
    factories.Add<CExpandCamelCaseSettings>(ActionId::ExpandCamelCase);
    factories.Add<CPropercaseSettings>(ActionId::Propercase);
    factories.Add<CRevertSettings>(ActionId::Revert);
    factories.Add<CSwapWordsSettings>(ActionId::SwapWords);
    factories.Add<CRepairEncodingSettings>(ActionId::RepairEncoding);
}
