#pragma once

#include "engine/CollectionSnapshot.h"
#include "engine/FileDescriptor.h"
#include "engine/PreviewConflicts.h"
#include "engine/RenameInteraction.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

class CExecute;
class CurrentAction;

// Runs the previews of the window: a short list at once, a long one on a worker thread while the
// window stays usable; showRows hands the rows over. A preview asked for while the worker runs makes its result stale: the
// result is dropped and RefreshWanted asks the window for a fresh one. The action of the preview
// shown is kept, since the rows it produced may refer to it.
class PreviewController : public QObject {
    Q_OBJECT

public:
    // Lists of at least this many items are previewed on the worker thread.
    static constexpr int BackgroundItems = 2000;

    // interaction points at whoever answers the window's questions; the worker asks them through
    // the window's thread. The worker reads the settings through its own connection to database.
    PreviewController(QObject* window, RenameInteraction** interaction, const QString& databasePath);
    ~PreviewController() override;

    // Which rows a preview shows; its conflicts are found among those.
    struct Shown {
        bool files = true;
        bool folders = true;
    };

    // Previews paths with what action describes: its steps, or its single action (inline or on
    // the worker), or, without one, the plain list. While the worker runs, the refresh waits and
    // RefreshWanted asks for it again.
    void Refresh(const CurrentAction& action, const QStringList& paths, Shown shown);
    // Waits for a running worker and drops its result. Its questions are skipped meanwhile; with
    // forGood every later question of the worker too (the window is closing).
    void Cancel(bool forGood = false);
    bool Running() const { return running; }

    // Shows the rows of a preview and what the rename pass would meet; the list is valid until it
    // returns.
    std::function<void(const DescriptorList&, const PreviewConflicts&)> showRows;

signals:
    // No step of the chain builds an action: the list shows the paths themselves.
    void PathsOnly();
    // A preview was asked for while the worker ran: the window should build a fresh one.
    void RefreshWanted();

private:
    void Preview(std::unique_ptr<CExecute> action, const QStringList& paths);
    void StartWorker(std::unique_ptr<CExecute> action, const QStringList& paths);
    void FinishWorker();

    QObject* window;
    RenameInteraction** interaction;
    QString databasePath;
    std::unique_ptr<CExecute> shownAction;
    // The last preview's collection, for the next keystroke while its folders stay unchanged.
    CCollectionSnapshot snapshot;
    // The folder listings its conflict marks looked in, likewise; used by one thread at a time.
    FolderListingCache listings;

    std::thread worker;
    std::unique_ptr<CExecute> workerAction;
    DescriptorList workerList;
    PreviewConflicts workerConflicts;
    Shown shown;
    std::unique_ptr<RenameInteraction> workerQuestions;
    std::atomic<bool> skipQuestions{false};
    std::atomic<bool> workerDone{false};
    bool running = false;
    bool stale = false;
    bool discard = false; // the running preview was cancelled
};
