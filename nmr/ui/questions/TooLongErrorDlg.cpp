#include "ui/questions/TooLongErrorDlg.h"

#include "engine/RenameInteraction.h"

CTooLongErrorDlg::CTooLongErrorDlg(const QString& oldPath, const QString& computedName,
                                   QWidget* parent)
    : CMoveErrorDlg(parent, 1007, QStringLiteral("File name too long"), 119,
                    QStringLiteral("The new file name is too long."),
                    QStringLiteral("Please edit the name below so that it conforms to the limit imposed "
                                   "by the file system."),
                    oldPath, computedName)
{
    AddButtons({{ChoiceSkipAll, QStringLiteral("Skip All")},
                {ChoiceSkip, QStringLiteral("Skip")},
                {ChoiceRename, QStringLiteral("Rename")}},
               ChoiceRename);
    FixSize();
}
