/*
 * Stands in for the window's answerer while one run lasts. The constructor points the window's
 * pointer at the record and the destructor points it back. Each question is passed on to the saved
 * answerer, and the paths not renamed are gathered on the way. Finish takes the journals' outcome
 * and uses the gathered count only when no journal was written.
 */
#include "ui/window/RunRecord.h"

// answerer binds to whatever interaction points at before the body redirects it, so it keeps
// reaching the window's own answerer.
RunRecord::RunRecord(RenameInteraction*& interaction) : window(interaction), answerer(*interaction)
{
    window = this;
}

RunRecord::~RunRecord()
{
    // This runs however the record ends, also when run throws, so the window never keeps a pointer
    // to a destroyed record.
    window = &answerer;
}

RunOutcome RunRecord::Finish() const
{
    RunOutcome outcome = journals.Outcome();
    // Written journals already count what stayed; only without one is the set used: three items
    // all skipped in the questions, none moved, gives skipped 3.
    if (!journals.AnyWritten())
        outcome.skipped = static_cast<int>(skipped.size());
    return outcome;
}

RunOutcome RunRecord::Outcome(RenameInteraction*& interaction, const std::function<void()>& run)
{
    // The record lives exactly as long as run, so every question run asks goes through it.
    const RunRecord record(interaction);
    run();
    return record.Finish();
}

RenameAnswer RunRecord::Note(const QString& path, const RenameAnswer& answer)
{
    // Any other choice counts the path as skipped; a path noted twice counts once, since skipped
    // is a set.
    const bool renames = answer.choice == ChoiceRename || answer.choice == ChoiceRenameAll ||
                         answer.choice == ChoiceAddNumberAndRename;
    if (!renames)
        skipped.insert(path);
    return answer;
}

RenameAnswer RunRecord::ConfirmRename(const ConfirmRequest& request)
{
    return Note(request.oldPath, answerer.ConfirmRename(request));
}

RenameAnswer RunRecord::ResolveMoveError(MoveErrorKind kind, const QString& oldPath, const QString& computedName)
{
    return Note(oldPath, answerer.ResolveMoveError(kind, oldPath, computedName));
}

int RunRecord::ReportOsError(const QString& path, int code, const QString& title, const QString& message)
{
    // An OS error counts the path as skipped whatever the user answers.
    const int choice = answerer.ReportOsError(path, code, title, message);
    skipped.insert(path);
    return choice;
}
