#pragma once

#include "engine/RenameInteraction.h"

#include <QPointer>
#include <QWidget>

// The desktop answers to the engine's per-item questions: each question is a modal dialog owned by
// the given window (or, without one, by the active window).
class DialogInteraction : public RenameInteraction {
public:
    explicit DialogInteraction(QWidget* parent);

    RenameAnswer ConfirmRename(const ConfirmRequest& request) override;
    RenameAnswer ResolveMoveError(MoveErrorKind kind, const QString& oldPath,
                                  const QString& computedName) override;
    int ReportOsError(const QString& path, int code, const QString& title, const QString& message) override;
    bool WarnIncomplete() override;
    // A question with Yes and No; No (the default, also Escape) keeps the files as they are.
    bool RenameWithoutUndo(const QString& reason) override;

private:
    QWidget* Owner() const;

    QPointer<QWidget> parent;
};
