#include "actions/text/ReplaceActions.h"

#include "actions/framework/PanelFactories.h"

void RegisterReplaceActions(PanelFactories& factories)
{
    (void)factories;
}
