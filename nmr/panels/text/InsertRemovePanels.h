#pragma once

class PanelFactories;

// The panels of the insert and remove text actions (actions/text/InsertRemoveActions.h).
void RegisterInsertRemovePanels(PanelFactories& factories);
