#pragma once

#include "platform/Translate.h"

#include <QString>

// The answers to every per-item question; the values are the dialog button numbers.
enum RenameChoice : int {
    ChoiceClosed = 2,
    ChoiceRenameAll = 1011,
    ChoiceSkipAll = 1012,
    ChoiceSkip = 1013,
    ChoiceRename = 1014,
    ChoiceAddNumberAndRename = 1017,
};

enum class MoveErrorKind { Illegal, Duplicate, TooLong };

// Why an item was not moved when the folder holding it is no longer the one it was listed in
// (swapped for a link or another folder meanwhile); reported with the code ESTALE.
inline QString ChangedSinceListedText()
{
    return Tr("The folder holding it changed since it was listed; nothing was moved there.");
}

// What the confirmation question shows; filled by CExecute::PrepareConfirm.
struct ConfirmRequest {
    QString oldPath;
    QString computedName;
    QString newName;
    QString highlightText;
    int highlightStart = -1;
    int highlightLength = 0;
    QString fontFace; // empty: the dialog's own font
};

struct RenameAnswer {
    int choice = ChoiceClosed;
    QString newName; // the "New name" box as the user left it
};

// How the engine asks the user about one item. The window shows dialogs, a command-line run asks
// on the terminal or answers from its options, tests answer from a script.
class RenameInteraction {
public:
    virtual ~RenameInteraction() = default;

    virtual RenameAnswer ConfirmRename(const ConfirmRequest& request) = 0;
    virtual RenameAnswer ResolveMoveError(MoveErrorKind kind, const QString& oldPath,
                                          const QString& computedName) = 0;
    // Any other failure; code is an errno value. Only ChoiceSkipAll changes what the engine does.
    virtual int ReportOsError(const QString& path, int code, const QString& title,
                              const QString& message) = 0;
    // True when "Do not show this message again" was ticked.
    virtual bool WarnIncomplete() = 0;
    // A run passed over an item it could not name for want of a value; nobody is asked.
    virtual void LeftIncomplete() {}
    // The undo journal of a run cannot be written (reason says why); true renames all the same.
    // Asked at most once per run; whoever cannot ask keeps the files as they are.
    virtual bool RenameWithoutUndo(const QString& reason)
    {
        (void)reason;
        return false;
    }

    int ReportAccessError(const QString& path, int code)
    {
        return ReportOsError(path, code, Tr("Cannot access"),
                             Tr("The file cannot be accessed."));
    }
};
