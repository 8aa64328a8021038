#include "actions/framework/PanelFactories.h"

// One line per group of actions. Registration is explicit: self-registering objects in a static
// library would be dropped by the linker.
#include "actions/sequence/SequenceActions.h"
#include "actions/tags/TagsActions.h"
#include "actions/text/CaseActions.h"
#include "actions/text/InsertRemoveActions.h"
#include "actions/text/ReplaceActions.h"

PanelFactories PanelFactories::All()
{
    PanelFactories factories;
    RegisterInsertRemoveActions(factories);
    RegisterReplaceActions(factories);
    RegisterCaseActions(factories);
    RegisterSequenceActions(factories);
    RegisterTagsActions(factories);
    return factories;
}
