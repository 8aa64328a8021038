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
    // Rows beyond this are not shown; every item is still renamed.
    static constexpr int MaxRows = 1000;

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
    // How many rows the last ShowPaths or ShowItems had to show, those past MaxRows included.
    int ItemRowCount() const { return itemRows; }
    // The line under the list telling that not every item is shown; hidden while all are.
    QLabel* CapNote() const { return capNote; }
    QString lastDirectory;

    // The dialogs that choose what to add; tests put their own answers in.
    std::function<QStringList(QWidget* parent, const QString& startFolder)> chooseFiles;
    std::function<QString(QWidget* parent, const QString& startFolder)> chooseFolder;

    QTreeView* View() const { return view; }
    FileListModel* Model() const { return model; }
    QAbstractButton* Button(int controlId) const;

    // Commands, public for the window's menu and for tests.
    void AddFiles();
    void AddFolder();
    void AddDroppedPaths(const QStringList& paths);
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
    void AddPaths(const QStringList& paths);
    void Refresh();

    ListHost& host;
    QWidget* window; // docked in it, or owned by it when detached
    FileListModel* model = nullptr;
    Drawing::CODListCtrl* view = nullptr;
    QLabel* capNote = nullptr;
    QLabel* clashCount = nullptr; // "3 names would clash", above the buttons
    Drawing::CBmpBar* bottomBar = nullptr;
    int itemRows = 0;
    QMap<QString, QString> nameToPath;
    bool detached = false;
    bool columnsSized = false;
    bool fontApplied = false;
    QFont listFont;
};
