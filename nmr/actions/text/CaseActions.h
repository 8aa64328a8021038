#pragma once

class SettingsFactories;

// The case and word actions: lowercase, sentence case, title case, uppercase, expand camel case,
// proper case, reverse, swap words, repair name encoding.
void RegisterCaseSettings(SettingsFactories& factories);
