#pragma once

#include "cli/CommandLineOptions.h"
#include "engine/RenameInteraction.h"

class QTextStream;

// The per-item questions of a command-line run. Confirmations are asked on the terminal with the
// choices of the confirmation dialog, or accepted (with --yes, or when no terminal can answer);
// the duplicate-name question is answered by --on-duplicate; every other problem is one line on
// standard error naming the item and the reason, and the item is skipped.
class TerminalInteraction : public RenameInteraction {
public:
    // input: the terminal to ask on, or null when confirmations are accepted without asking.
    TerminalInteraction(QTextStream* input, QTextStream& errors, CommandLineOptions::OnDuplicate onDuplicate);

    // Items that were skipped or failed so far (each answer other than a rename counts).
    int Problems() const { return problems; }

    RenameAnswer ConfirmRename(const ConfirmRequest& request) override;
    RenameAnswer ResolveMoveError(MoveErrorKind kind, const QString& oldPath,
                                  const QString& computedName) override;
    int ReportOsError(const QString& path, int code, const QString& title, const QString& message) override;
    bool WarnIncomplete() override;
    void LeftIncomplete() override { WarnIncomplete(); }
    // Refuses: a command-line run renames without undo only when told so (--no-undo).
    bool RenameWithoutUndo(const QString& reason) override;

private:
    void Problem(const QString& line);

    QTextStream* input;
    QTextStream& errors;
    CommandLineOptions::OnDuplicate onDuplicate;
    int problems = 0;
    bool incompleteTold = false;
};
