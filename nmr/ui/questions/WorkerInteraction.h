#pragma once

#include "engine/RenameInteraction.h"

#include <atomic>

class QObject;

// Answers the questions of a preview running on a worker thread by asking, on the window's
// thread, whoever answers the window's own questions. Once shutting down is set every question
// is skipped, so a worker never waits on a window that is closing.
class WorkerInteraction final : public RenameInteraction {
public:
    WorkerInteraction(QObject* window, RenameInteraction** target, std::atomic<bool>& shuttingDown);

    RenameAnswer ConfirmRename(const ConfirmRequest& request) override;
    RenameAnswer ResolveMoveError(MoveErrorKind kind, const QString& oldPath, const QString& computedName) override;
    int ReportOsError(const QString& path, int code, const QString& title, const QString& message) override;
    bool WarnIncomplete() override;

private:
    template <class Ask>
    void OnWindowThread(Ask ask);

    QObject* window;
    RenameInteraction** target;
    std::atomic<bool>& shuttingDown;
};
