/*
 * Answers the rename engine's questions on the terminal. Confirmations are read line by line from
 * the input, when there is one. Bad names and duplicates are settled by the duplicate choice given
 * at construction. Every question and problem goes to the error stream, which leaves standard
 * output to preview lines. Each skip, failure, closed input, incomplete item or refused journal
 * adds to `problems`, which Run::Finish turns into StatusProblems.
 */
#include "cli/TerminalInteraction.h"

#include "platform/ErrorText.h"
#include "platform/TerminalText.h"

#include <QTextStream>
#include <cerrno>

TerminalInteraction::TerminalInteraction(QTextStream* input, QTextStream& errors,
                                         CommandLineOptions::OnDuplicate onDuplicate)
    : input(input), errors(errors), onDuplicate(onDuplicate)
{
}

void TerminalInteraction::Problem(const QString& line)
{
    ++problems;
    errors << Platform::TerminalText(line) << '\n';
    errors.flush();
}

RenameAnswer TerminalInteraction::ConfirmRename(const ConfirmRequest& request)
{
    // Input is null when stdin is no terminal or --yes was given. RenameAll then keeps the engine
    // from asking again.
    if (!input)
        return {ChoiceRenameAll, request.newName}; // nobody to ask: no further confirmations either
    QString newName = request.newName;
    for (;;) {
        errors << "Old name: " << Platform::TerminalText(request.oldPath) << '\n';
        // The "Computed" line appears only when the offered name differs from the computed one,
        // for example after an edit.
        if (request.computedName != newName)
            errors << "Computed: " << Platform::TerminalText(request.computedName) << '\n';
        errors << "New name: " << Platform::TerminalText(newName) << '\n'
               << "[R]ename, Rename [a]ll, [s]kip, Skip a[l]l, [e]dit the new name? ";
        errors.flush();
        QString line;
        // End of input, such as Ctrl-D or a closed pipe, counts as a problem.
        if (!input->readLineInto(&line)) {
            errors << '\n';
            ++problems;
            return {ChoiceClosed, newName}; // like Escape: this item is skipped, the run goes on
        }
        // Answers ignore case and surrounding blanks, and plain Enter means Rename. Any other
        // answer falls out of every branch and prints the whole question again.
        const QString answer = line.trimmed().toLower();
        if (answer.isEmpty() || answer == QLatin1String("r"))
            return {ChoiceRename, newName};
        if (answer == QLatin1String("a"))
            return {ChoiceRenameAll, newName};
        if (answer == QLatin1String("s")) {
            ++problems;
            return {ChoiceSkip, newName};
        }
        if (answer == QLatin1String("l")) {
            ++problems;
            return {ChoiceSkipAll, newName};
        }
        if (answer == QLatin1String("e")) {
            errors << "New name: ";
            errors.flush();
            QString edited;
            // An unread or empty edit keeps the previous name, and the loop shows the item again
            // with the name now offered.
            if (input->readLineInto(&edited) && !edited.isEmpty())
                newName = edited;
        }
    }
}

RenameAnswer TerminalInteraction::ResolveMoveError(MoveErrorKind kind, const QString& oldPath,
                                                   const QString& computedName)
{
    const QString item = oldPath + QStringLiteral(" -> ") + computedName + QStringLiteral(": ");
    switch (kind) {
    case MoveErrorKind::Illegal:
        Problem(item + QStringLiteral("Bad file name"));
        return {ChoiceSkip, computedName};
    case MoveErrorKind::TooLong:
        Problem(item + QStringLiteral("File name too long"));
        return {ChoiceSkip, computedName};
    case MoveErrorKind::Duplicate:
        break;
    }
    // Only duplicates reach this point. Number renames with a number added and counts no problem,
    // while Stop skips this item and all the rest.
    switch (onDuplicate) {
    case CommandLineOptions::OnDuplicate::Number:
        return {ChoiceAddNumberAndRename, computedName};
    case CommandLineOptions::OnDuplicate::Stop:
        Problem(item + QStringLiteral("Duplicate file name; renaming stopped"));
        return {ChoiceSkipAll, computedName};
    case CommandLineOptions::OnDuplicate::Skip:
        break;
    }
    Problem(item + QStringLiteral("Duplicate file name"));
    return {ChoiceSkip, computedName};
}

int TerminalInteraction::ReportOsError(const QString& path, int code, const QString& title,
                                       const QString& message)
{
    // The system's text says more than "The file cannot be renamed.", but not why a folder that
    // changed since it was listed moved nothing.
    Problem(path + QStringLiteral(": ") + title + QStringLiteral(": ") +
            (code == ESTALE ? message : Platform::ErrorText(code)));
    return ChoiceSkip;
}

bool TerminalInteraction::WarnIncomplete()
{
    // The engine names no item here; one line tells the reason, each item still counts.
    ++problems;
    // However many items are incomplete, the line is printed once per object, though each one is
    // still counted.
    if (!incompleteTold) {
        incompleteTold = true;
        errors << "Some files will not be renamed as they do not contain all the required information.\n";
        errors.flush();
    }
    return false;
}

bool TerminalInteraction::RenameWithoutUndo(const QString& reason)
{
    Problem(QStringLiteral("Nmr: cannot write the undo journal: ") + reason +
            QStringLiteral("; nothing was renamed (--no-undo renames without it)"));
    return false;
}
