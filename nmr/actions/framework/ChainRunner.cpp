#include "actions/framework/ChainRunner.h"

#include "actions/framework/Catalogue.h"
#include "actions/framework/RenameDlg.h"
#include "settings/StringTable.h"
#include "engine/Execute.h"
#include "settings/Registry.h"

ChainRunner::ChainRunner(Registry& root, const Catalogue& catalogue, const Options& options)
    : interaction(options.interaction)
{
    for (int i = 0; i < root.ChildCount(); ++i) {
        Registry& node = *root.Child(i);
        const QString name = node.ReadString(StringId::LastSelection);
        CRenameDlg* panel = catalogue.FindActionByName(name);
        if (!panel) {
            leftOut.push_back({i, name, true, QString()});
            continue;
        }
        panel->Load(node);
        std::unique_ptr<CExecute> action = panel->CreateExecute(options.processFiles, options.processFolders,
                                                                options.processSubfolders, options.confirm);
        if (!action) {
            leftOut.push_back({i, name, false, panel->CreateFailure()});
            continue;
        }
        action->SetInteraction(interaction);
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
