/*
 * Adds the duplicate-name question's buttons to the layout that CMoveErrorDlg builds. Add Number
 * and Rename is the choice the bad-name question lacks, and Rename is the default.
 */
#include "ui/questions/DuplicateErrorDlg.h"

#include "engine/RenameInteraction.h"
#include "platform/Translate.h"

CDuplicateErrorDlg::CDuplicateErrorDlg(const QString& oldPath, const QString& computedName,
                                       QWidget* parent)
    : CMoveErrorDlg(parent, 1005, Tr("Duplicate file name"), 114,
                    Tr("A file of the same name already exists."),
                    Tr("A file with the same name already exists in this folder and you will "
                                   "need to rename this file to make it unique."),
                    oldPath, computedName)
{
    AddButtons({{ChoiceSkipAll, Tr("Skip All")},
                {ChoiceSkip, Tr("Skip")},
                {ChoiceAddNumberAndRename, Tr("Add Number and Rename")},
                {ChoiceRename, Tr("Rename")}},
               ChoiceRename);
    // Sized last, once every control exists, so that the size hint counts them all.
    FixSize();
}
