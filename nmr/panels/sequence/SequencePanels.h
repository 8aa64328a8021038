#pragma once

class PanelFactories;

// The panels of the sequence, date, folder-name and list-file actions (actions/sequence/SequenceActions.h).
void RegisterSequencePanels(PanelFactories& factories);
