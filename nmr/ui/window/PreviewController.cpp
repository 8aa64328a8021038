/*
 * Decides how the rename preview is computed and hands its rows to showRows. Chains and plain
 * lists are done inline, as is a built action over a short list; BackgroundItems or more items go
 * to a worker thread. Refresh, StartWorker, FinishWorker and Cancel share running, stale, discard
 * and workerDone. A Refresh during a run only marks it stale, FinishWorker then drops the result
 * and emits RefreshWanted, and Cancel waits for the worker before it clears everything.
 */
#include "ui/window/PreviewController.h"

#include "engine/Execute.h"
#include "settings/Registry.h"
#include "settings/StringTable.h"
#include "ui/window/CurrentAction.h"
#include "ui/questions/WorkerInteraction.h"

#include <QCoreApplication>

PreviewController::PreviewController(QObject* window, RenameInteraction** interaction, const QString& databasePath)
    : QObject(window), window(window), interaction(interaction), databasePath(databasePath),
      workerQuestions(std::make_unique<WorkerInteraction>(window, interaction, skipQuestions))
{
}

PreviewController::~PreviewController()
{
    // Waits for any worker, so the thread never outlives the members it writes.
    Cancel(true);
}

void PreviewController::Refresh(const CurrentAction& action, const QStringList& paths, Shown rows)
{
    // Only one worker at a time; a newer request is remembered as stale.
    if (running) {
        stale = true;
        return;
    }
    shown = rows;
    DescriptorList list;
    if (action.StepsShown()) {
        // A failed chain preview emits PathsOnly and may leave the list empty, so nothing is
        // shown; a chain that succeeds with no rows falls back to the plain list.
        if (!action.PreviewChain(paths, list))
            emit PathsOnly();
        else if (list.empty())
            BuildPlainList(paths, list);
        if (!list.empty())
            showRows(list, FindPreviewConflicts(list, shown.files, shown.folders, &listings));
    } else if (std::unique_ptr<CExecute> built = action.Build()) {
        Preview(std::move(built), paths);
    } else {
        BuildPlainList(paths, list);
        showRows(list, FindPreviewConflicts(list, shown.files, shown.folders, &listings));
    }
}

void PreviewController::Preview(std::unique_ptr<CExecute> action, const QStringList& paths)
{
    action->snapshot = &snapshot;
    action->listings = &listings;
    if (paths.size() >= BackgroundItems) {
        StartWorker(std::move(action), paths);
        return;
    }
    DescriptorList list;
    action->Preview(paths, list, true);
    // Kept so the action whose rows are shown stays alive.
    shownAction = std::move(action);
    showRows(list, FindPreviewConflicts(list, shown.files, shown.folders, &listings));
}

// Collecting a long list reads every item's status from disk.
void PreviewController::StartWorker(std::unique_ptr<CExecute> action, const QStringList& paths)
{
    running = true;
    stale = false;
    workerDone = false;
    workerAction = std::move(action);
    workerAction->SetInteraction(workerQuestions.get());
    workerList.clear();
    workerConflicts.clear();
    CExecute* job = workerAction.get();
    // The disk lookups of the conflict marks are part of the long work, off the window's thread.
    worker = std::thread([this, job, paths, database = databasePath, rows = shown] {
        {
            // The worker builds its own root from the database path and puts it into the action
            // only while previewing, then puts the action's own settings back.
            Registry root(StringTable::Text(StringId::RootName), database);
            Registry* own = job->settings;
            job->settings = &root;
            job->Preview(paths, workerList, true);
            job->settings = own;
            workerConflicts = FindPreviewConflicts(workerList, rows.files, rows.folders, &listings);
        }
        // Set before the queued call; FinishWorker ignores calls while not running or not done.
        workerDone = true;
        QMetaObject::invokeMethod(this, &PreviewController::FinishWorker, Qt::QueuedConnection);
    });
}

void PreviewController::FinishWorker()
{
    if (!running || !workerDone)
        return;
    worker.join();
    running = false;
    // The worker's answerer is swapped back for the window's, since the action may now be kept as
    // the shown one.
    workerAction->SetInteraction(*interaction);
    if (discard) {
        workerList.clear();
        workerAction.reset();
        return;
    }
    if (stale) {
        stale = false;
        workerList.clear();
        workerAction.reset();
        emit RefreshWanted();
        return;
    }
    shownAction = std::move(workerAction);
    showRows(workerList, workerConflicts);
    workerList.clear();
    workerConflicts.clear();
}

void PreviewController::Cancel(bool forGood)
{
    if (running) {
        skipQuestions = true;
        discard = true;
        // A question the worker is waiting on is answered (skipped) by this thread's event loop,
        // which may also take the worker's report.
        while (!workerDone)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (worker.joinable())
            worker.join();
    }
    // Questions stay skipped only when cancelling for good.
    skipQuestions = forGood;
    discard = false;
    running = false;
    stale = false;
    workerList.clear();
    workerAction.reset();
}
