#pragma once

#include "actions/framework/ActionLookup.h"
#include "actions/framework/SettingsFactories.h"
#include "panels/framework/PanelFactories.h"

#include <QHash>
#include <QString>
#include <memory>
#include <vector>

class CRenameDlg;
class PanelOwner;

// The action panels, each over its action's settings, built and owned here in catalogue order,
// with the lookups the main window, the multi-step runner and the droplet runner use. The fixed
// table of all actions is ActionTable.
class Catalogue : public ActionLookup {
public:
    // Builds the panel of every action that has settings and a panel; owner hears their changes.
    explicit Catalogue(PanelOwner* owner = nullptr);
    Catalogue(const SettingsFactories& settings, const PanelFactories& panels, PanelOwner* owner);
    ~Catalogue() override;

    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    // The first panel whose display name equals name exactly; null when none does.
    CRenameDlg* FindActionByName(const QString& name) const;
    CActionSettings* FindSettingsByName(const QString& name) const override;
    // The category of a built panel's name; 1 ("Text") for any other name.
    int CategoryOfName(const QString& name) const;
    // Panels of the category that accept "File name only", in catalogue order.
    std::vector<CRenameDlg*> ActionsOfCategory(int category) const;

    const std::vector<std::unique_ptr<CRenameDlg>>& Panels() const { return panels; }

private:
    void Add(std::unique_ptr<CRenameDlg> panel, PanelOwner* owner);

    std::vector<std::unique_ptr<CRenameDlg>> panels;
    QHash<QString, int> categoryOfName;
};
