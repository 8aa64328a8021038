#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Chooses a folder. DoModal answers Chosen with the folder's path available from GetFolderPath,
// NoPath when the folder chosen has no file-system path, Cancelled when the user cancelled. With
// MultipleFolders the user may choose several, all available from GetFolderPaths.
class CFolderDialog {
public:
    enum Flags : unsigned { FileSystemFoldersOnly = 1, StatusText = 4, MultipleFolders = 8 };
    enum Result : int { Chosen = 1, NoPath = -1, Cancelled = 2 };

    CFolderDialog(const QString& title, const QString& initialFolder, QWidget* owner, unsigned flags);

    int DoModal();
    const QString& GetFolderPath() const { return folderPath; }
    const QStringList& GetFolderPaths() const { return folderPaths; }

private:
    QString title;
    QString initialFolder;
    QWidget* owner;
    unsigned flags;
    QString folderPath;
    QStringList folderPaths;
};
