#pragma once

#include "actions/framework/PanelFactories.h"

#include <QHash>
#include <QString>
#include <memory>
#include <vector>

class CRenameDlg;
class PanelOwner;

// The action panels that exist, built and owned here in catalogue order, with the lookups the
// main window, the multi-step runner and the droplet runner use. The fixed table of all actions
// is ActionTable.
class Catalogue {
public:
    // Builds every panel that has a factory; owner hears their changes.
    explicit Catalogue(PanelOwner* owner = nullptr);
    Catalogue(const PanelFactories& factories, PanelOwner* owner);
    ~Catalogue();

    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    // The first panel whose display name equals name exactly; null when none does.
    CRenameDlg* FindActionByName(const QString& name) const;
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
