#pragma once

class PanelFactories;

// The panels of the replace, regular-expression, truncation and whole-name actions
// (actions/text/ReplaceActions.h).
void RegisterReplacePanels(PanelFactories& factories);
