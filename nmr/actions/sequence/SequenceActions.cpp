/*
 * Registers one settings factory per sequence, letter, date, folder-name and list-file action,
 * pairing each action id with its settings class.
 */
#include "actions/sequence/SequenceActions.h"

#include "actions/framework/ActionTable.h"
#include "actions/framework/SettingsFactories.h"
#include "actions/sequence/AddAlphaAtBeginningSettings.h"
#include "actions/sequence/AddAlphaAtEndSettings.h"
#include "actions/sequence/AddDateAtBeginningSettings.h"
#include "actions/sequence/AddDateAtEndSettings.h"
#include "actions/sequence/AddFolderAtBeginningSettings.h"
#include "actions/sequence/AddFolderAtEndSettings.h"
#include "actions/sequence/AddNumberAnywhereSettings.h"
#include "actions/sequence/AddNumberAtBeginningSettings.h"
#include "actions/sequence/AddNumberAtEndSettings.h"
#include "actions/sequence/ProduceAlphabeticalListSettings.h"
#include "actions/sequence/ProduceNumberedListSettings.h"
#include "actions/sequence/ReformatNumberSettings.h"
#include "actions/sequence/RenameFromFileSettings.h"
#include "actions/sequence/RenumberSettings.h"
#include "actions/sequence/ToDateSettings.h"

// The ids passed here match those the shown constructors hand their bases, for example
// ActionId::Renumber for CRenumberSettings and ActionId::ReformatNumber for
// CReformatNumberSettings.
void RegisterSequenceSettings(SettingsFactories& factories)
{
    // Grouped as numbering actions first, then letters, dates, folder names and the list-file
    // rename.
    factories.Add<CProduceNumberedListSettings>(ActionId::ProduceNumberedList);
    factories.Add<CAddNumberAtBeginningSettings>(ActionId::AddNumberAtBegin);
    factories.Add<CAddNumberAtEndSettings>(ActionId::AddNumberAtEnd);
    factories.Add<CRenumberSettings>(ActionId::Renumber);
    factories.Add<CReformatNumberSettings>(ActionId::ReformatNumber);
    factories.Add<CAddNumberAnywhereSettings>(ActionId::AddNumberAnywhere);
    factories.Add<CProduceAlphabeticalListSettings>(ActionId::ProduceAlphabeticalList);
    factories.Add<CAddAlphaAtBeginningSettings>(ActionId::AddAlphaAtBegin);
    factories.Add<CAddAlphaAtEndSettings>(ActionId::AddAlphaAtEnd);
    factories.Add<CToDateSettings>(ActionId::ToDate);
    factories.Add<CAddDateAtBeginningSettings>(ActionId::AddDateAtBegin);
    factories.Add<CAddDateAtEndSettings>(ActionId::AddDateAtEnd);
    factories.Add<CAddFolderAtBeginningSettings>(ActionId::AddFolderAtBegin);
    factories.Add<CAddFolderAtEndSettings>(ActionId::AddFolderAtEnd);
    // CRenameFromFileSettings derives from CActionSettings rather than CSequenceSettings, yet it
    // is registered with the sequence actions.
    factories.Add<CRenameFromFileSettings>(ActionId::RenameFromFile);
}
