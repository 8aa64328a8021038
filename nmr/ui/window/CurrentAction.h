#pragma once

#include "actions/framework/ChainRunner.h"

#include <QStringList>
#include <memory>

class ActionPicker;
class Catalogue;
class CExecute;
class CMultiStepDlg;
class CRenameDlg;
class Registry;
class RenameInteraction;
struct WindowState;

// The action the window's controls describe: the current panel with the values the user typed,
// stored in the current settings node (the selected step's while steps are shown, else the
// root's), run over the "Process:" choices with "confirm" and the window's questions.
class CurrentAction {
public:
    CurrentAction(Registry& root, const Catalogue& catalogue, const ActionPicker& picker, const CMultiStepDlg& steps,
                  const WindowState& state, RenameInteraction* const& interaction);

    bool StepsShown() const;
    Registry& Node() const;
    // Loads panel from node, takes the values the user typed when it is the current panel, and
    // builds the action (which stores them in node); null when its values build none.
    std::unique_ptr<CExecute> Build(CRenameDlg& panel, Registry& node) const;
    // The current panel's action in the current node; null without a panel or an action.
    std::unique_ptr<CExecute> Build() const;
    // Stores what the current panel shows into node.
    void Save(Registry& node) const;
    // Puts the current node's values into the current panel again (after a chain used the panel
    // for other steps).
    void Reload() const;
    // Previews the steps on list, detail columns from the selected step; false when no step
    // builds an action.
    bool PreviewChain(const QStringList& paths, DescriptorList& list) const;
    void RunChain(const QStringList& paths) const;
    // Steps on: the chain starts with the current single action as step 0. Steps off: the
    // steps go and the root's own values are the ones in use again.
    void ToggleSteps();
    bool HasAction(const QString& name) const;
    // The actions the root (when it has no steps) or the steps name that this build lacks.
    QStringList UnknownActions() const;

private:
    ChainRunner::Options ChainOptions() const;
    int Confirm() const;

    Registry& root;
    const Catalogue& catalogue;
    const ActionPicker& picker;
    const CMultiStepDlg& steps;
    const WindowState& state;
    RenameInteraction* const& interaction;
};
