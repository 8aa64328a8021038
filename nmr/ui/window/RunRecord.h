#pragma once

#include "engine/RenameInteraction.h"
#include "engine/RunOutcome.h"

#include <QSet>
#include <functional>

// Records what one run of the window does (a rename, or an undo): while it lives, the window's
// questions go through it, and Finish tells the outcome. The journals the run wrote say what moved
// and what was meant to move and stayed; a run that moved nothing leaves no journal, and then the
// items the user chose to skip in the questions are the skipped ones.
class RunRecord : public RenameInteraction {
public:
    // interaction: the window's pointer to whoever answers; pointed at this record meanwhile.
    explicit RunRecord(RenameInteraction*& interaction);
    ~RunRecord() override;

    RunOutcome Finish() const;
    // What run did, recorded so.
    static RunOutcome Outcome(RenameInteraction*& interaction, const std::function<void()>& run);

    RenameAnswer ConfirmRename(const ConfirmRequest& request) override;
    RenameAnswer ResolveMoveError(MoveErrorKind kind, const QString& oldPath, const QString& computedName) override;
    int ReportOsError(const QString& path, int code, const QString& title, const QString& message) override;
    bool WarnIncomplete() override { return answerer.WarnIncomplete(); }
    void LeftIncomplete() override { answerer.LeftIncomplete(); }
    bool RenameWithoutUndo(const QString& reason) override { return answerer.RenameWithoutUndo(reason); }

private:
    RenameAnswer Note(const QString& path, const RenameAnswer& answer);

    RenameInteraction*& window;
    RenameInteraction& answerer;
    RunJournals journals;
    QSet<QString> skipped;
};
