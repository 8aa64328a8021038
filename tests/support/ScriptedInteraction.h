#pragma once

#include "engine/RenameInteraction.h"

#include <QString>
#include <deque>
#include <functional>
#include <vector>

// Answers the per-item questions from a script and keeps a record of every question asked. Used by
// tests and by runs without a window. An answer whose newName is null keeps the proposed name; a
// default answer that would retry a failed move with the same name skips the item instead.
class ScriptedInteraction : public RenameInteraction {
public:
    enum class Kind { Confirm, MoveError, OsError, Incomplete, WithoutUndo };

    struct Question {
        Kind kind = Kind::Confirm;
        MoveErrorKind moveError = MoveErrorKind::Illegal; // Kind::MoveError
        QString path;         // old full path, or the path of an OS error
        QString computedName;
        QString newName;      // Kind::Confirm
        QString highlightText;
        int highlightStart = -1;
        int highlightLength = 0;
        QString fontFace;
        int code = 0;         // Kind::OsError
        QString title;
        QString message;
    };

    explicit ScriptedInteraction(RenameAnswer defaultAnswer = {ChoiceSkip, QString()});

    // Answers are taken in order by ConfirmRename, ResolveMoveError and ReportOsError alike.
    void Script(RenameAnswer answer);
    void Script(int choice, const QString& newName = QString());
    void SetDefaultAnswer(RenameAnswer answer);
    // What WarnIncomplete answers ("Do not show this message again").
    void SetIncompleteTicked(bool ticked);
    // What RenameWithoutUndo answers (its reason is kept as the question's message).
    void SetRenameWithoutUndo(bool rename) { renameWithoutUndo = rename; }

    // Called as each question is asked, before it is answered: the moment to change the disk
    // under a run that waits for the user.
    std::function<void(const Question&)> onQuestion;

    const std::vector<Question>& Questions() const { return asked; }
    void ClearQuestions() { asked.clear(); }
    std::size_t PendingAnswers() const { return script.size(); }

    RenameAnswer ConfirmRename(const ConfirmRequest& request) override;
    RenameAnswer ResolveMoveError(MoveErrorKind kind, const QString& oldPath,
                                  const QString& computedName) override;
    int ReportOsError(const QString& path, int code, const QString& title, const QString& message) override;
    bool WarnIncomplete() override;
    bool RenameWithoutUndo(const QString& reason) override;

private:
    RenameAnswer Next(const QString& proposedName);

    std::deque<RenameAnswer> script;
    RenameAnswer fallback;
    bool incompleteTicked = false;
    bool renameWithoutUndo = false;
    std::vector<Question> asked;
};
