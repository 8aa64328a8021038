#pragma once

#include <QString>

class Registry;

// What the file list panel asks of the window it belongs to.
class ListHost {
public:
    virtual ~ListHost() = default;

    // Adds a path by the list's nesting rules; a refused path shows why and gives false.
    virtual bool AddPath(const QString& path) = 0;
    virtual void RemovePath(const QString& path) = 0;
    virtual void RemoveAllPaths() = 0;
    virtual Registry& SettingsRoot() = 0;
    // Queues a preview refresh.
    virtual void PostPanelChanged() = 0;
    virtual void ToggleDetached() = 0;
    virtual void PerformRenames() = 0;
    virtual void SetSaveListEnabled(bool enabled) = 0;
    // The ActionCategory of the action chosen; 0 without one.
    virtual int CurrentCategory() const = 0;
};

// What the multi-step panel asks of the window it belongs to.
class StepHost {
public:
    virtual ~StepHost() = default;

    virtual Registry& SettingsRoot() = 0;
    // The selected step's node while steps are shown, else the root.
    virtual Registry& CurrentSettings() = 0;
    // Saves the parameters the current panel shows into node.
    virtual void SaveCurrentPanel(Registry& node) = 0;
    // Shows the selected step's action, loaded from the step, and refreshes the preview.
    virtual void ShowCurrentStep() = 0;
    // Whether this build has an action of that display name.
    virtual bool HasAction(const QString& name) const = 0;
};
