/*
 * Builds the action panels in ActionTable row order, one for each row the factories can make, and
 * answers name and category lookups over them. Rows without a factory get no panel.
 */
#include "actions/framework/Catalogue.h"

#include "actions/framework/ActionTable.h"
#include "actions/framework/RenameDlg.h"
#include "engine/RenameKind.h"

Catalogue::Catalogue(PanelOwner* owner) : Catalogue(PanelFactories::All(), owner)
{
}

Catalogue::Catalogue(const PanelFactories& factories, PanelOwner* owner)
{
    for (const ActionTable::Row& row : ActionTable::Rows())
        if (const PanelFactories::Factory* factory = factories.Find(row.actionId))
            Add((*factory)(), owner);
}

Catalogue::~Catalogue() = default;

void Catalogue::Add(std::unique_ptr<CRenameDlg> panel, PanelOwner* owner)
{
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

int Catalogue::CategoryOfName(const QString& name) const
{
    // A name that no panel carries, including a table action whose panel was not built, answers
    // CategoryText.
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
