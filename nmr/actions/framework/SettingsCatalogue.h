#pragma once

#include "actions/framework/ActionLookup.h"
#include "actions/framework/SettingsFactories.h"

#include <memory>
#include <vector>

// The settings of every action, in catalogue order, without a widget: what a command-line run
// loads, runs and lists. The window's Catalogue holds the same settings inside its panels.
class SettingsCatalogue : public ActionLookup {
public:
    explicit SettingsCatalogue(const SettingsFactories& factories = SettingsFactories::All());
    ~SettingsCatalogue() override;

    CActionSettings* FindSettingsByName(const QString& name) const override;
    const std::vector<std::unique_ptr<CActionSettings>>& Actions() const { return actions; }

private:
    std::vector<std::unique_ptr<CActionSettings>> actions;
};
