#pragma once

class PanelFactories;

// The music and image tag actions.
void RegisterTagsActions(PanelFactories& factories);
