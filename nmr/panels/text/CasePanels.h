#pragma once

class PanelFactories;

// The panels of the case and word actions (actions/text/CaseActions.h).
void RegisterCasePanels(PanelFactories& factories);
