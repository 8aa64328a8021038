#include "actions/framework/SettingsFactories.h"

// One line per group of actions. Registration is explicit: self-registering objects in a static
// library would be dropped by the linker.
#include "actions/sequence/SequenceActions.h"
#include "actions/tags/TagsActions.h"
#include "actions/text/CaseActions.h"
#include "actions/text/InsertRemoveActions.h"
#include "actions/text/ReplaceActions.h"

SettingsFactories SettingsFactories::All()
{
    SettingsFactories factories;
    RegisterInsertRemoveSettings(factories);
    RegisterReplaceSettings(factories);
    RegisterCaseSettings(factories);
    RegisterSequenceSettings(factories);
    RegisterTagsSettings(factories);
    return factories;
}
