#pragma once

#include "actions/framework/ActionSettings.h"

#include <functional>
#include <map>
#include <memory>

class CRenameDlg;

// How to build the panel of each action over its settings. Each group of actions registers its
// panels in one function of its own (RegisterCasePanels, ...); PanelGroups.cpp calls them all. An
// action without controls of its own registers the plain CRenameDlg.
class PanelFactories {
public:
    using Factory = std::function<std::unique_ptr<CRenameDlg>(std::unique_ptr<CActionSettings>)>;

    void Add(int actionId, Factory factory) { factories[actionId] = std::move(factory); }
    template <class Panel>
    void Add(int actionId)
    {
        Add(actionId, [](std::unique_ptr<CActionSettings> values) { return std::make_unique<Panel>(std::move(values)); });
    }

    // Null when the action has no panel.
    const Factory* Find(int actionId) const
    {
        auto it = factories.find(actionId);
        return it == factories.end() ? nullptr : &it->second;
    }

    // Every group of actions the program has.
    static PanelFactories All();

private:
    std::map<int, Factory> factories;
};
