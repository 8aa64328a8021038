#pragma once

#include "engine/FileDescriptor.h"
#include "engine/PreviewConflicts.h"
#include "drawing/ODListCtrl.h"

#include <QFont>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

class ListHost;
class FileListModel;
class ListOrderBar;
class QAbstractButton;
class QLabel;
class QPushButton;
class QTreeView;
class Registry;
namespace Drawing {
class CBmpBar;
}

// The file list panel: the items with their current and proposed names, and the commands that
// add, remove and rename them. Docked at the right of the main window, or a window of its own
// when detached. The paths belong to the main window; the panel shows what the preview hands it.
class CListDlg : public QWidget {
    Q_OBJECT

public:
    enum : int {
        ListId = 1068,
        OptionsId = 1118,
        AddFilesId = 1075,
        AddFolderId = 1077,
        RemoveFilesId = 1076,
        RemoveId = 1168,
        RemoveAllId = 1165,
        PerformRenamesId = 1117,
        DetachId = 1169,
        BottomBarId = 1167,
        TemplateDocked = 1157,
        TemplateDetached = 1165,
    };
    CListDlg(ListHost& host, QWidget* parent);

    // The rows of the paths themselves (no action, or before any preview); nothing can be removed.
    void ShowPaths(const QStringList& paths);
    // The rows of a preview, folder contents after their folder, filtered by "Files"/"Folders".
    void ShowItems(const DescriptorList& list, bool showFiles, bool showFolders, const PreviewConflicts& conflicts);
    void SaveColumnWidths(Registry& root) const;
    void ApplyFont(const QFont& font);

    // Switches between the docked child and the window of its own; the rows stay.
    void SetDetached(bool detached);
    bool IsDetached() const { return detached; }

    int RowCount() const;
    QString lastDirectory;

    // The dialogs that choose what to add; tests put their own answers in.
    std::function<QStringList(QWidget* parent, const QString& startFolder)> chooseFiles;
    std::function<QStringList(QWidget* parent, const QString& startFolder)> chooseFolders;

    QTreeView* View() const { return view; }
    FileListModel* Model() const { return model; }
    ListOrderBar* OrderBar() const { return orderBar; }
    QAbstractButton* Button(int controlId) const;

    // Commands, public for the window's menu and for tests.
    void AddFiles();
    void AddFolder();
    void AddDroppedPaths(const QStringList& paths);
    // Removes the listed items among the selected rows (a folder's contents stay with it).
    void Remove();
    void RemoveAll();
    void ShowOptions();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowClashCount(int count);
    void BuildControls();
    void AfterRowsChanged();
    void ShowRowMenu(const QPoint& position);
    void UpdateRemoveState();
    void LayoutColumns();
    // Adds each path through the main window; one "located in folders" box if any was refused.
    // The next dialog starts in the folder of the last path, or in it when folders were added.
    void AddPaths(const QStringList& paths, bool folders = false);
    QStringList SelectedItems() const;
    void Refresh();

    ListHost& host;
    QWidget* window; // docked in it, or owned by it when detached
    FileListModel* model = nullptr;
    Drawing::CODListCtrl* view = nullptr;
    ListOrderBar* orderBar = nullptr;
    QLabel* clashCount = nullptr; // "3 names would clash", above the buttons
    Drawing::CBmpBar* bottomBar = nullptr;
    bool numbering = false; // the last preview's action numbers the items
    bool detached = false;
    bool columnsSized = false;
    bool fontApplied = false;
    QFont listFont;
};
