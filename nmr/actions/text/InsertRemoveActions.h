#pragma once

class PanelFactories;

// Insert and remove text actions.
void RegisterInsertRemoveActions(PanelFactories& factories);
