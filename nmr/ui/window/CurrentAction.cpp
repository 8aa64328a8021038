/*
 * Ties the current panel to the settings node in use and builds the single action or the step
 * chain from them. Node picks the root, or the selected step while steps exist. Build loads a
 * panel from a node, takes the typed values and makes the executor with the Process choices, the
 * confirm flag and the window's question handler. Chain previews and runs save the current panel
 * first and reload it after, since the chain uses the panels for other steps.
 */
#include "ui/window/CurrentAction.h"

#include "panels/framework/Catalogue.h"
#include "panels/framework/RenameDlg.h"
#include "engine/Execute.h"
#include "settings/Registry.h"
#include "settings/StringTable.h"
#include "ui/window/ActionPicker.h"
#include "ui/window/MultiStepDlg.h"
#include "ui/window/WindowState.h"

#include <algorithm>

CurrentAction::CurrentAction(Registry& root, const Catalogue& catalogue, const ActionPicker& picker,
                             const CMultiStepDlg& steps, const WindowState& state, RenameInteraction* const& interaction)
    : root(root), catalogue(catalogue), picker(picker), steps(steps), state(state), interaction(interaction)
{
}

bool CurrentAction::StepsShown() const
{
    // Steps are shown exactly when the root has child nodes.
    return root.ChildCount() > 0;
}

Registry& CurrentAction::Node() const
{
    if (!StepsShown())
        return root;
    Registry* step = steps.CurrentStep();
    // Before the step list is filled the first step stands for the selection.
    return step ? *step : *root.Child(0);
}

// The values the user typed are what the preview and the run use: the node may lag behind them
// when the 50 ms suppression swallowed the last change.
std::unique_ptr<CExecute> CurrentAction::Build(CRenameDlg& panel, Registry& node) const
{
    // The stored values load first; only the current panel then takes its controls' values over
    // them, so other panels keep what is stored.
    panel.Load(node);
    if (&panel == picker.CurrentPanel())
        panel.ControlsToMembers();
    auto action = panel.CreateExecute(state.files, state.folders, state.subfolders, Confirm());
    // CreateExecute may build nothing; the question handler is set only on a real action.
    if (action)
        action->SetInteraction(interaction);
    return action;
}

std::unique_ptr<CExecute> CurrentAction::Build() const
{
    CRenameDlg* panel = picker.CurrentPanel();
    return panel ? Build(*panel, Node()) : nullptr;
}

void CurrentAction::Save(Registry& node) const
{
    // The built action is discarded: building is what writes the values into node.
    if (CRenameDlg* panel = picker.CurrentPanel())
        Build(*panel, node);
}

void CurrentAction::Reload() const
{
    if (CRenameDlg* panel = picker.CurrentPanel()) {
        panel->Load(Node());
        panel->MembersToControls();
    }
}

bool CurrentAction::PreviewChain(const QStringList& paths, DescriptorList& list) const
{
    Save(Node());
    bool any = false;
    {
        // The chain ends before Reload puts the current node's values back into the panel.
        ChainRunner chain(root, catalogue, ChainOptions());
        any = !chain.Empty();
        // With no step selected (row -1) the detail columns come from step 0.
        chain.Preview(paths, list, std::max(steps.SelectedRow(), 0));
    }
    Reload();
    return any;
}

void CurrentAction::RunChain(const QStringList& paths) const
{
    Save(Node());
    ChainRunner(root, catalogue, ChainOptions()).Run(paths);
    Reload();
}

void CurrentAction::ToggleSteps()
{
    if (StepsShown()) {
        // The root's own values, kept untouched while steps existed, are loaded back.
        root.RemoveAllChildren();
        Reload();
        return;
    }
    // The current panel is stored into the root first, so step 0, copied from it, starts as the
    // single action the user had.
    Save(root);
    auto* first = new Registry(&root, QStringLiteral("0")); // owned by the root
    root.CopyValuesTo(*first);
}

bool CurrentAction::HasAction(const QString& name) const
{
    return catalogue.FindActionByName(name) != nullptr;
}

QStringList CurrentAction::UnknownActions() const
{
    QStringList unknown;
    const auto note = [&](const Registry& node) {
        const QString name = node.ReadString(StringId::LastSelection);
        // Empty names and repeats are skipped: two steps naming the same missing action list it
        // once.
        if (!name.isEmpty() && !HasAction(name) && !unknown.contains(name))
            unknown << name;
    };
    // The root's own selection counts only without steps, since its values are not in use while
    // steps exist.
    if (!StepsShown())
        note(root);
    for (int i = 0; i < root.ChildCount(); ++i)
        note(*root.Child(i));
    return unknown;
}

ChainRunner::Options CurrentAction::ChainOptions() const
{
    return {state.files, state.folders, state.subfolders, Confirm(), interaction};
}

int CurrentAction::Confirm() const
{
    // Any non-zero stored value becomes 1.
    return root.ReadInt(StringId::Confirm) != 0 ? 1 : 0;
}
