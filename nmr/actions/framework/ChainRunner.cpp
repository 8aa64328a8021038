/*
 * Turns each child node of a root Registry into a chain step. The child's saved action name picks
 * the settings, which load from that child and build an algorithm object. Children that cannot
 * become steps go to leftOut with their index and the reason. Only the last step renames; the
 * earlier ones propose names into a shared list.
 */
#include "actions/framework/ChainRunner.h"

#include "actions/framework/ActionLookup.h"
#include "actions/framework/ActionSettings.h"
#include "settings/StringTable.h"
#include "engine/Execute.h"
#include "settings/Registry.h"

ChainRunner::ChainRunner(Registry& root, const ActionLookup& catalogue, const Options& options)
    : interaction(options.interaction)
{
    for (int i = 0; i < root.ChildCount(); ++i) {
        Registry& node = *root.Child(i);
        const QString name = node.ReadString(StringId::LastSelection);
        CActionSettings* values = catalogue.FindSettingsByName(name);
        if (!values) {
            leftOut.push_back({i, name, true, QString()});
            continue;
        }
        // Loading right before CreateExecute means settings shared by two children with the same
        // name build each step from its own node.
        values->Load(node);
        std::unique_ptr<CExecute> action = values->CreateExecute(options.processFiles, options.processFolders,
                                                                options.processSubfolders, options.confirm);
        if (!action) {
            leftOut.push_back({i, name, false, values->CreateFailure()});
            continue;
        }
        action->SetInteraction(interaction);
        // Steps keep the child index: with child 1 left out, steps hold 0 and 2, and detailsStep 2
        // means the third child.
        steps.push_back({i, std::move(action)});
    }
}

ChainRunner::~ChainRunner() = default;

void ChainRunner::Preview(const QStringList& paths, DescriptorList& list, int detailsStep)
{
    for (Step& step : steps)
        step.action->Preview(paths, list, step.index == detailsStep);
}

void ChainRunner::Run(const QStringList& paths, const QString& listFile, const Wrapper& wrapLast)
{
    if (steps.empty())
        return;
    std::unique_ptr<CExecute> last = std::move(steps.back().action);
    steps.pop_back();
    if (wrapLast) {
        last = wrapLast(std::move(last));
        // The wrapper is a new object, so it needs the interaction set again.
        last->SetInteraction(interaction);
    }
    if (steps.empty()) {
        last->Execute(paths, listFile);
        return;
    }
    // The earlier steps only propose names, so nothing on disk moves before the last step.
    DescriptorList list;
    for (Step& step : steps)
        step.action->Preview(paths, list, false);
    last->RunList(list, listFile);
}
