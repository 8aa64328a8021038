#pragma once

class SettingsFactories;

// Replace, regular-expression, truncation and whole-name actions.
void RegisterReplaceSettings(SettingsFactories& factories);
