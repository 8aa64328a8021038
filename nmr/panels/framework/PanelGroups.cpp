#include "panels/framework/PanelFactories.h"

// One line per group of actions, as for their settings (actions/framework/ActionGroups.cpp).
#include "panels/sequence/SequencePanels.h"
#include "panels/tags/TagsPanels.h"
#include "panels/text/CasePanels.h"
#include "panels/text/InsertRemovePanels.h"
#include "panels/text/ReplacePanels.h"

PanelFactories PanelFactories::All()
{
    PanelFactories factories;
    RegisterInsertRemovePanels(factories);
    RegisterReplacePanels(factories);
    RegisterCasePanels(factories);
    RegisterSequencePanels(factories);
    RegisterTagsPanels(factories);
    return factories;
}
