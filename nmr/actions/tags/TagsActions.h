#pragma once

class SettingsFactories;

// The music and image tag actions.
void RegisterTagsSettings(SettingsFactories& factories);
