#pragma once

class SettingsFactories;

// Sequence number and letter actions, the date and folder-name actions and "Rename from file list".
void RegisterSequenceSettings(SettingsFactories& factories);
