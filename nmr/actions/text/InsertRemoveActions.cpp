/*
 * Registers the settings class of each of the eight insert and remove actions in the factory
 * table, pairing every class with its ActionId.
 */
#include "actions/text/InsertRemoveActions.h"

#include "actions/framework/ActionTable.h"
#include "actions/framework/SettingsFactories.h"
#include "actions/text/AddAnywhereSettings.h"
#include "actions/text/AddAtBeginningSettings.h"
#include "actions/text/AddAtEndSettings.h"
#include "actions/text/RemoveAnywhereSettings.h"
#include "actions/text/RemoveAtBeginningSettings.h"
#include "actions/text/RemoveAtEndSettings.h"
#include "actions/text/RemoveCharactersSettings.h"
#include "actions/text/RemoveVowelsSettings.h"

void RegisterInsertRemoveSettings(SettingsFactories& factories)
{
    // Each Add pairs one settings type with one ActionId. A new insert or remove action needs its
    // own line here and its header include above.
    factories.Add<CAddAtBeginningSettings>(ActionId::AddAtBegin);
    factories.Add<CAddAtEndSettings>(ActionId::AddAtEnd);
    factories.Add<CAddAnywhereSettings>(ActionId::AddAnywhere);
    factories.Add<CRemoveAnywhereSettings>(ActionId::RemoveAnywhere);
    factories.Add<CRemoveAtBeginningSettings>(ActionId::RemoveAtBegin);
    factories.Add<CRemoveAtEndSettings>(ActionId::RemoveAtEnd);
    factories.Add<CRemoveCharactersSettings>(ActionId::RemoveCharacters);
    factories.Add<CRemoveVowelsSettings>(ActionId::RemoveVowels);
}
