/*
 * Adds the bad-name question's buttons to the CMoveErrorDlg layout: Skip All, Rename All, Skip and
 * Rename. Rename is the default, and each button's code becomes exec's result.
 */
#include "ui/questions/IllegalErrorDlg.h"

#include "engine/RenameInteraction.h"
#include "platform/Translate.h"

CIllegalErrorDlg::CIllegalErrorDlg(const QString& oldPath, const QString& computedName,
                                   QWidget* parent)
    : CMoveErrorDlg(parent, 1006, Tr("Bad file name"), 119,
                    Tr("The new name for the file is illegal."),
                    Tr("The new name for the file is not acceptable for the file system and "
                                   "you will need to change it to make it acceptable."),
                    oldPath, computedName)
{
    AddButtons({{ChoiceSkipAll, Tr("Skip All")},
                {ChoiceRenameAll, Tr("Rename All")},
                {ChoiceSkip, Tr("Skip")},
                {ChoiceRename, Tr("Rename")}},
               ChoiceRename);
    // Called after the buttons are added, since it sizes the dialog to the finished layout.
    FixSize();
}
