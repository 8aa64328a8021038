#pragma once

class PanelFactories;

// The case and word actions: lowercase, sentence case, title case, uppercase, expand camel case,
// proper case, reverse, swap words.
void RegisterCaseActions(PanelFactories& factories);
