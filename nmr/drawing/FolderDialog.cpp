#include "drawing/FolderDialog.h"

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
    if (!initialFolder.isEmpty() && QFileInfo(initialFolder).isDir())
        dialog.setDirectory(initialFolder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return Cancelled;
    const QString chosen = dialog.selectedFiles().constFirst();
    // Only folders of the file system have a path to hand back.
    if (chosen.isEmpty() || ((flags & FileSystemFoldersOnly) && !QFileInfo(chosen).isDir()))
        return NoPath;
    folderPath = chosen;
    return Chosen;
}
