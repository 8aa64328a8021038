#pragma once

#include <functional>
#include <map>
#include <memory>

class CRenameDlg;

// How to build the panel of each action that exists. Each group of actions registers its panels
// in one function of its own (RegisterCaseActions, ...); ActionGroups.cpp calls them all.
class PanelFactories {
public:
    using Factory = std::function<std::unique_ptr<CRenameDlg>()>;

    void Add(int actionId, Factory factory) { factories[actionId] = std::move(factory); }
    template <class Panel>
    void Add(int actionId)
    {
        Add(actionId, [] { return std::make_unique<Panel>(); });
    }

    // Null when the action has no panel yet.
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
