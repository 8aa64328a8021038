#include "actions/text/InsertRemoveActions.h"

#include "actions/framework/PanelFactories.h"

void RegisterInsertRemoveActions(PanelFactories& factories)
{
    (void)factories;
}
