#include "ui/questions/IllegalErrorDlg.h"

#include "engine/RenameInteraction.h"

CIllegalErrorDlg::CIllegalErrorDlg(const QString& oldPath, const QString& computedName,
                                   QWidget* parent)
    : CMoveErrorDlg(parent, 1006, QStringLiteral("Bad file name"), 119,
                    QStringLiteral("The new name for the file is illegal."),
                    QStringLiteral("The new name for the file is not acceptable for the file system and "
                                   "you will need to change it to make it acceptable."),
                    oldPath, computedName)
{
    AddButtons({{ChoiceSkipAll, QStringLiteral("Skip All")},
                {ChoiceRenameAll, QStringLiteral("Rename All")},
                {ChoiceSkip, QStringLiteral("Skip")},
                {ChoiceRename, QStringLiteral("Rename")}},
               ChoiceRename);
    FixSize();
}
