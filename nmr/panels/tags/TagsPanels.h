#pragma once

class PanelFactories;

// The panels of the music and image tag actions (actions/tags/TagsActions.h).
void RegisterTagsPanels(PanelFactories& factories);
