#pragma once

class PanelFactories;

// Sequence number and letter actions.
void RegisterSequenceActions(PanelFactories& factories);
