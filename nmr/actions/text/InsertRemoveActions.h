#pragma once

class SettingsFactories;

// Insert and remove text actions.
void RegisterInsertRemoveSettings(SettingsFactories& factories);
