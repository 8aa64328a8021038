/*
 * Runs a modal folder chooser built on QFileDialog in directory mode and keeps what the user
 * picked for the header's getters. DoModal sets the dialog up from the title, owner, starting
 * folder and flags given at construction, runs it, and on acceptance fills folderPaths with every
 * selection and folderPath with the first; a cancel leaves the results of an earlier call as they
 * were.
 */
#include "drawing/FolderDialog.h"

#include <QAbstractItemView>
#include <QFileDialog>
#include <QFileInfo>

CFolderDialog::CFolderDialog(const QString& dialogTitle, const QString& initial, QWidget* ownerWindow,
                             unsigned browseFlags)
    : title(dialogTitle), initialFolder(initial), owner(ownerWindow), flags(browseFlags)
{
}

int CFolderDialog::DoModal()
{
    QFileDialog dialog(owner, title);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    if (flags & MultipleFolders) {
        // The desktop's own dialog chooses one folder; Qt's takes several once its views do.
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
        for (QAbstractItemView* view : dialog.findChildren<QAbstractItemView*>())
            if (view->objectName() == QLatin1String("listView") || view->objectName() == QLatin1String("treeView"))
                view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    }
    if (!initialFolder.isEmpty() && QFileInfo(initialFolder).isDir())
        dialog.setDirectory(initialFolder);
    // An accepted dialog that hands back no selection counts as a cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return Cancelled;
    folderPaths.clear();
    for (const QString& chosen : dialog.selectedFiles()) {
        // Only folders of the file system have a path to hand back.
        if (chosen.isEmpty() || ((flags & FileSystemFoldersOnly) && !QFileInfo(chosen).isDir()))
            return NoPath;
        folderPaths << chosen;
    }
    folderPath = folderPaths.constFirst();
    return Chosen;
}
