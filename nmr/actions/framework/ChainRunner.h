#pragma once

#include "engine/FileDescriptor.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class CExecute;
class ActionLookup;
class Registry;
class RenameInteraction;

// A multi-step chain: one algorithm object per step of the root (its numbered children), built by
// the action that the step's "lastSelection" names, loaded from the step's node. The window and
// command-line runs both preview and run chains through it.
//
// Building loads the catalogue's actions from the step nodes; a caller that shows a panel loads it
// again from its own node afterwards.
class ChainRunner {
public:
    struct Options {
        int processFiles = 1;
        int processFolders = 1;
        int processSubfolders = 0;
        int confirm = 0;
        RenameInteraction* interaction = nullptr; // not owned; answers every step's questions
    };

    // A step that takes no part in the chain.
    struct LeftOut {
        int step = 0;          // index of the child
        QString actionName;    // its "lastSelection"
        bool unknownAction = false; // no action has that name (else its settings built no object)
        QString failure;            // the settings' CreateFailure: why it could not build one
    };

    using Wrapper = std::function<std::unique_ptr<CExecute>(std::unique_ptr<CExecute>)>;

    ChainRunner(Registry& root, const ActionLookup& catalogue, const Options& options);
    ~ChainRunner();

    ChainRunner(const ChainRunner&) = delete;
    ChainRunner& operator=(const ChainRunner&) = delete;

    bool Empty() const { return steps.empty(); }
    int ActionCount() const { return static_cast<int>(steps.size()); }
    const std::vector<LeftOut>& LeftOutSteps() const { return leftOut; }

    // Every step previews on the one list (the first collects it), each from the names the
    // earlier steps proposed. Detail columns come from the child numbered detailsStep only.
    void Preview(const QStringList& paths, DescriptorList& list, int detailsStep);
    // Renames each item once, from its name before the first step to the result of all steps;
    // with a list file, writes the items' paths instead. wrapLast may wrap the object that
    // performs the pass (progress reports); the wrapper gets the step's interaction. The steps'
    // objects are used up: a runner runs once.
    void Run(const QStringList& paths, const QString& listFile = QString(), const Wrapper& wrapLast = {});

private:
    struct Step {
        int index = 0;
        std::unique_ptr<CExecute> action;
    };

    std::vector<Step> steps;
    std::vector<LeftOut> leftOut;
    RenameInteraction* interaction = nullptr;
};
