/*
 * Answers the rename engine's questions in tests: each question is first recorded and passed to
 * onQuestion, then answered. Confirm, move-error and OS-error questions take answers from one
 * shared queue and fall back to a default answer once it is empty; the incomplete and without-undo
 * questions answer from fixed flags without using the queue.
 */
#include "support/ScriptedInteraction.h"

ScriptedInteraction::ScriptedInteraction(RenameAnswer defaultAnswer)
    : fallback(std::move(defaultAnswer))
{
}

void ScriptedInteraction::Script(RenameAnswer answer)
{
    script.push_back(std::move(answer));
}

void ScriptedInteraction::Script(int choice, const QString& newName)
{
    script.push_back({choice, newName});
}

void ScriptedInteraction::SetDefaultAnswer(RenameAnswer answer)
{
    fallback = std::move(answer);
}

void ScriptedInteraction::SetIncompleteTicked(bool ticked)
{
    incompleteTicked = ticked;
}

RenameAnswer ScriptedInteraction::Next(const QString& proposedName)
{
    // Each call takes at most one scripted answer; an empty queue yields the fallback every time.
    RenameAnswer answer = fallback;
    if (!script.empty()) {
        answer = std::move(script.front());
        script.pop_front();
    }
    // Only a null newName means keeping the proposed name; an empty but non-null name is passed on
    // as given.
    if (answer.newName.isNull())
        answer.newName = proposedName;
    return answer;
}

RenameAnswer ScriptedInteraction::ConfirmRename(const ConfirmRequest& request)
{
    Question question;
    question.kind = Kind::Confirm;
    question.path = request.oldPath;
    question.computedName = request.computedName;
    question.newName = request.newName;
    question.highlightText = request.highlightText;
    question.highlightStart = request.highlightStart;
    question.highlightLength = request.highlightLength;
    question.fontFace = request.fontFace;
    asked.push_back(question);
    if (onQuestion)
        onQuestion(asked.back());
    return Next(request.newName);
}

RenameAnswer ScriptedInteraction::ResolveMoveError(MoveErrorKind kind, const QString& oldPath,
                                                   const QString& computedName)
{
    Question question;
    question.kind = Kind::MoveError;
    question.moveError = kind;
    question.path = oldPath;
    question.computedName = computedName;
    asked.push_back(question);
    if (onQuestion)
        onQuestion(asked.back());
    // A default "Rename" of the name that just failed would fail again, for ever: skip instead.
    if (script.empty() && fallback.newName.isNull()
        && (fallback.choice == ChoiceRename || fallback.choice == ChoiceRenameAll))
        return {ChoiceSkip, computedName};
    // A scripted answer is used even if it renames to the same failed name; only the fallback is
    // turned into a skip.
    return Next(computedName);
}

int ScriptedInteraction::ReportOsError(const QString& path, int code, const QString& title,
                                       const QString& message)
{
    Question question;
    question.kind = Kind::OsError;
    question.path = path;
    question.code = code;
    question.title = title;
    question.message = message;
    asked.push_back(question);
    if (onQuestion)
        onQuestion(asked.back());
    // Only the choice is returned, so a scripted newName is dropped and the null proposal does not
    // matter.
    return Next(QString()).choice;
}

bool ScriptedInteraction::WarnIncomplete()
{
    Question question;
    question.kind = Kind::Incomplete;
    asked.push_back(question);
    if (onQuestion)
        onQuestion(asked.back());
    // Answered from the flag alone: the script queue is left untouched.
    return incompleteTicked;
}

bool ScriptedInteraction::RenameWithoutUndo(const QString& reason)
{
    Question question;
    question.kind = Kind::WithoutUndo;
    question.message = reason;
    asked.push_back(question);
    if (onQuestion)
        onQuestion(asked.back());
    return renameWithoutUndo;
}
