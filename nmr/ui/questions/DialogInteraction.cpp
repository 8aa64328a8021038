/*
 * Answers each engine question with a modal dialog run by exec, so each method returns once the
 * user has chosen. The choice is the code of the button pressed, and where the dialog has a New
 * name box, that box's text goes back with it.
 */
#include "ui/questions/DialogInteraction.h"

#include "platform/ErrorText.h"
#include "ui/questions/ConfirmDlg.h"
#include "ui/questions/DefaultErrorDlg.h"
#include "ui/questions/DuplicateErrorDlg.h"
#include "ui/questions/IllegalErrorDlg.h"
#include "ui/questions/IncompleteMsgDlg.h"
#include "ui/questions/TooLongErrorDlg.h"
#include "platform/Translate.h"

#include <QApplication>
#include <QMessageBox>
#include <memory>

DialogInteraction::DialogInteraction(QWidget* parent) : parent(parent)
{
}

QWidget* DialogInteraction::Owner() const
{
    // The active window comes first, so a question asked over another dialog sits on top of it.
    // The given window serves only when none is active, and QPointer makes it null once that
    // window is destroyed.
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return parent.data();
}

RenameAnswer DialogInteraction::ConfirmRename(const ConfirmRequest& request)
{
    CConfirmDlg dialog(request, Owner());
    const int choice = dialog.exec();
    // Read after exec, while the dialog still lives, so any edit made in the New name box is
    // returned.
    return {choice, dialog.NewName()};
}

RenameAnswer DialogInteraction::ResolveMoveError(MoveErrorKind kind, const QString& oldPath,
                                                 const QString& computedName)
{
    std::unique_ptr<CItemQuestionDlg> dialog;
    switch (kind) {
    case MoveErrorKind::Duplicate:
        dialog = std::make_unique<CDuplicateErrorDlg>(oldPath, computedName, Owner());
        break;
    case MoveErrorKind::Illegal:
        dialog = std::make_unique<CIllegalErrorDlg>(oldPath, computedName, Owner());
        break;
    case MoveErrorKind::TooLong:
        dialog = std::make_unique<CTooLongErrorDlg>(oldPath, computedName, Owner());
        break;
    }
    const int choice = dialog->exec();
    return {choice, dialog->NewName()};
}

int DialogInteraction::ReportOsError(const QString& path, int code, const QString& title,
                                     const QString& message)
{
    CDefaultErrorDlg dialog(title, path, code, message, Platform::ErrorText(code), Owner());
    return dialog.exec();
}

bool DialogInteraction::WarnIncomplete()
{
    CIncompleteMsgDlg dialog(Owner());
    dialog.exec();
    // exec's result is dropped; only the tick kept when OK closed the dialog counts.
    return dialog.DoNotShowAgain();
}

bool DialogInteraction::RenameWithoutUndo(const QString& reason)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Nomora"),
                    Tr("Rename without the possibility to undo?"), QMessageBox::Yes | QMessageBox::No,
                    Owner());
    box.setInformativeText(Tr("The undo journal cannot be written: %1").arg(reason));
    // With No as the default, Enter, like Escape, keeps the files untouched.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
