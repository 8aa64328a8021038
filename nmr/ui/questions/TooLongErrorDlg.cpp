/*
 * Asks what to do with a name longer than the file system allows: edit the computed name and
 * rename, skip this item, or skip all that follow.
 */
#include "ui/questions/TooLongErrorDlg.h"

#include "engine/RenameInteraction.h"
#include "platform/Translate.h"

CTooLongErrorDlg::CTooLongErrorDlg(const QString& oldPath, const QString& computedName,
                                   QWidget* parent)
    : CMoveErrorDlg(parent, 1007, Tr("File name too long"), 119,
                    Tr("The new file name is too long."),
                    Tr("Please edit the name below so that it conforms to the limit imposed "
                                   "by the file system."),
                    oldPath, computedName)
{
    // Rename is the default button, so Return accepts the edited name.
    AddButtons({{ChoiceSkipAll, Tr("Skip All")},
                {ChoiceSkip, Tr("Skip")},
                {ChoiceRename, Tr("Rename")}},
               ChoiceRename);
    // The size is fixed only after every control exists, since it may grow to fit them.
    FixSize();
}
