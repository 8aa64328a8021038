#include "ui/questions/DuplicateErrorDlg.h"

#include "engine/RenameInteraction.h"

CDuplicateErrorDlg::CDuplicateErrorDlg(const QString& oldPath, const QString& computedName,
                                       QWidget* parent)
    : CMoveErrorDlg(parent, 1005, QStringLiteral("Duplicate file name"), 114,
                    QStringLiteral("A file of the same name already exists."),
                    QStringLiteral("A file with the same name already exists in this folder and you will "
                                   "need to rename this file to make it unique."),
                    oldPath, computedName)
{
    AddButtons({{ChoiceSkipAll, QStringLiteral("Skip All")},
                {ChoiceSkip, QStringLiteral("Skip")},
                {ChoiceAddNumberAndRename, QStringLiteral("Add Number and Rename")},
                {ChoiceRename, QStringLiteral("Rename")}},
               ChoiceRename);
    FixSize();
}
