#pragma once

class PanelFactories;

// Sequence number and letter actions, the date and folder-name actions and "Rename from file list".
void RegisterSequenceActions(PanelFactories& factories);
