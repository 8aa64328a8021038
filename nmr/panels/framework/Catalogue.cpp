/*
 * Builds one panel for each ActionTable row that has both a settings factory and a panel factory,
 * keeps them in table order in a vector that owns them, and gives each the same owner. Name
 * lookups scan that vector from the front, and a hash keeps, for each display name, the category
 * of its first panel.
 */
#include "panels/framework/Catalogue.h"

#include "actions/framework/ActionTable.h"
#include "panels/framework/RenameDlg.h"
#include "engine/RenameKind.h"

Catalogue::Catalogue(PanelOwner* owner) : Catalogue(SettingsFactories::All(), PanelFactories::All(), owner)
{
}

Catalogue::Catalogue(const SettingsFactories& settings, const PanelFactories& panels, PanelOwner* owner)
{
    for (const ActionTable::Row& row : ActionTable::Rows()) {
        const SettingsFactories::Factory* values = settings.Find(row.actionId);
        const PanelFactories::Factory* panel = panels.Find(row.actionId);
        // A row lacking either factory gets no panel; the fresh settings object is moved straight
        // into the panel factory.
        if (values && panel)
            Add((*panel)((*values)()), owner);
    }
}

Catalogue::~Catalogue() = default;

void Catalogue::Add(std::unique_ptr<CRenameDlg> panel, PanelOwner* owner)
{
    // Owner may be null: such a panel still reads its controls on a change but tells no one.
    panel->owner = owner;
    // The first panel of a name keeps it, as FindActionByName finds the first.
    if (!categoryOfName.contains(panel->GetActionName()))
        categoryOfName.insert(panel->GetActionName(), panel->GetCategory());
    panels.push_back(std::move(panel));
}

CRenameDlg* Catalogue::FindActionByName(const QString& name) const
{
    for (const auto& panel : panels)
        if (panel->GetActionName() == name)
            return panel.get();
    return nullptr;
}

CActionSettings* Catalogue::FindSettingsByName(const QString& name) const
{
    CRenameDlg* panel = FindActionByName(name);
    return panel ? &panel->Values() : nullptr;
}

int Catalogue::CategoryOfName(const QString& name) const
{
    // A name never added falls back to CategoryText.
    return categoryOfName.value(name, CategoryText);
}

std::vector<CRenameDlg*> Catalogue::ActionsOfCategory(int category) const
{
    std::vector<CRenameDlg*> result;
    for (const auto& panel : panels)
        if (panel->GetCategory() == category && panel->AcceptsRenameKind(NameOnly))
            result.push_back(panel.get());
    return result;
}
