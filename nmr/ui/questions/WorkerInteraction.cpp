/*
 * Forwards each question from a worker thread to the window's thread with a blocking queued call
 * and hands back the answer. While shutting down, a question returns its preset answer (skip, or
 * false) without waiting. It must not be called on the window's own thread, where a blocking
 * queued call would wait on itself.
 */
#include "ui/questions/WorkerInteraction.h"

#include <QMetaObject>
#include <QObject>

WorkerInteraction::WorkerInteraction(QObject* window, RenameInteraction** target, std::atomic<bool>& shuttingDown)
    : window(window), target(target), shuttingDown(shuttingDown)
{
}

template <class Ask>
void WorkerInteraction::OnWindowThread(Ask ask)
{
    if (shuttingDown)
        return;
    // Capturing by reference works because the blocking call keeps this frame alive until the
    // lambda has run.
    QMetaObject::invokeMethod(window, [&] {
        // Checked again on the window's thread: shutting down may have been set while the call
        // waited in the queue.
        if (!shuttingDown)
            ask();
    }, Qt::BlockingQueuedConnection);
}

RenameAnswer WorkerInteraction::ConfirmRename(const ConfirmRequest& request)
{
    RenameAnswer answer{ChoiceSkip, {}};
    // The target is read through its pointer at each call, so a handler swapped in later is the
    // one asked.
    OnWindowThread([&] { answer = (*target)->ConfirmRename(request); });
    return answer;
}

RenameAnswer WorkerInteraction::ResolveMoveError(MoveErrorKind kind, const QString& oldPath, const QString& computedName)
{
    RenameAnswer answer{ChoiceSkip, {}};
    OnWindowThread([&] { answer = (*target)->ResolveMoveError(kind, oldPath, computedName); });
    return answer;
}

int WorkerInteraction::ReportOsError(const QString& path, int code, const QString& title, const QString& message)
{
    int answer = ChoiceSkip;
    OnWindowThread([&] { answer = (*target)->ReportOsError(path, code, title, message); });
    return answer;
}

bool WorkerInteraction::WarnIncomplete()
{
    bool answer = false;
    OnWindowThread([&] { answer = (*target)->WarnIncomplete(); });
    return answer;
}
