#pragma once

#include "actions/framework/ActionSettings.h"

#include <functional>
#include <map>
#include <memory>

// How to build the settings of each action. Each group of actions registers its settings in one
// function of its own (RegisterCaseSettings, ...); ActionGroups.cpp calls them all.
class SettingsFactories {
public:
    using Factory = std::function<std::unique_ptr<CActionSettings>()>;

    void Add(int actionId, Factory factory) { factories[actionId] = std::move(factory); }
    template <class Settings>
    void Add(int actionId)
    {
        Add(actionId, [] { return std::make_unique<Settings>(); });
    }

    // Null when the action has no settings class.
    const Factory* Find(int actionId) const
    {
        auto it = factories.find(actionId);
        return it == factories.end() ? nullptr : &it->second;
    }

    // Every group of actions the program has.
    static SettingsFactories All();

private:
    std::map<int, Factory> factories;
};
