#include "actions/framework/PanelFactories.h"

// One line per group of actions. Registration is explicit: self-registering objects in a static
// library would be dropped by the linker.
#include "actions/text/CaseActions.h"

PanelFactories PanelFactories::All()
{
    PanelFactories factories;
    RegisterCaseActions(factories);
    return factories;
}
