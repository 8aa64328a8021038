/*
 * Builds one settings object for each action-table row that has a registered factory, in table
 * order. Lookup by display name is a linear search.
 */
#include "actions/framework/SettingsCatalogue.h"

#include "actions/framework/ActionTable.h"

SettingsCatalogue::SettingsCatalogue(const SettingsFactories& factories)
{
    for (const ActionTable::Row& row : ActionTable::Rows())
        if (const SettingsFactories::Factory* factory = factories.Find(row.actionId))
            actions.push_back((*factory)());
}

SettingsCatalogue::~SettingsCatalogue() = default;

CActionSettings* SettingsCatalogue::FindSettingsByName(const QString& name) const
{
    for (const auto& action : actions)
        if (action->GetActionName() == name)
            return action.get();
    return nullptr;
}
