#include "actions/sequence/SequenceActions.h"

#include "actions/framework/PanelFactories.h"

void RegisterSequenceActions(PanelFactories& factories)
{
    (void)factories;
}
