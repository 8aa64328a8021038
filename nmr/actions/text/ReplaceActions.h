#pragma once

class PanelFactories;

// Replace, regular-expression, truncation and whole-name actions.
void RegisterReplaceActions(PanelFactories& factories);
