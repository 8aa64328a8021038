#pragma once

#include "engine/PreviewConflicts.h"

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class FileIcons;
class Thumbnails;

// The rows of the file list: "Current name", "Change to", "Folder" (while the rows come from more
// than one folder) and the detail columns of the last preview. A new preview announces only what
// changed: the rows removed and inserted between the rows kept at both ends, and dataChanged on
// the kept ones; the view keeps its scroll position and selection. Every row is held, however
// many: the view asks only for the rows it paints.
class FileListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    struct Row {
        QString name;       // column 0
        QString changeTo;   // column 1
        QStringList details;
        int data = -1;      // index of a listed item; -1 for the contents of a listed folder
        QString conflict;   // what the rename would meet, or a note on the new name: tool tip of column 1
        // Picks the icon of column 1; a name taken twice sets the whole row in bold. None for a note.
        std::optional<PreviewConflict::Kind> conflictKind;
        QString path;       // the item's full path: tool tip, folder column, icon
        int actionIndex = 0; // the row's place in the order the action takes the items
        bool isFolder = false;

        bool Bold() const { return conflictKind == PreviewConflict::Kind::SameNewName; }
    };

    // What the rows are ordered by: the action's own order, or the text of one column.
    enum OrderKey : int { ByAction = -1, ByName = 0, ByNewName = 1, ByFolder = 2, ByFirstDetail = 3 };

    explicit FileListModel(QObject* parent = nullptr);
    ~FileListModel() override;

    // Replaces every row (given in the action's order) and the detail column titles; the rows are
    // shown in the current order.
    void SetRows(std::vector<Row> rows, const QStringList& detailTitles);
    void Clear() { SetRows({}, {}); }

    // Orders the rows by key (an OrderKey, ByFirstDetail + i for detail i): names, folders and
    // details in natural order ("x9" before "x10"), equal texts in the action's order.
    void SetOrder(int key, Qt::SortOrder direction = Qt::AscendingOrder);
    int Order() const { return orderKey; }
    Qt::SortOrder Direction() const { return direction; }
    int ColumnOfKey(int key) const;
    int KeyOfColumn(int column) const;
    // -1 while every row is in one folder.
    int FolderColumn() const { return showFolder ? 2 : -1; }
    int FirstDetailColumn() const { return showFolder ? 3 : 2; }

    const Row& RowAt(int row) const { return rows.at(static_cast<std::size_t>(row)); }
    const std::vector<Row>& Rows() const { return rows; }
    const QStringList& DetailTitles() const { return detailTitles; }
    // The row's folder as the "Folder" column shows it: from the folder that all rows share.
    QString ShownFolder(const Row& row) const;
    Thumbnails& PictureThumbnails() const { return *thumbnails; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order) override { SetOrder(KeyOfColumn(column), order); }

signals:
    // The order changed: by SetOrder, or because its column went.
    void orderChanged();

private:
    void Arrange(std::vector<Row>& list) const;
    QString ToolTip(const Row& row, int column) const;
    // Whether the rows span several folders, and the length of the path that the shown folder
    // names leave out.
    void FindFolders(const std::vector<Row>& list, bool& several, qsizetype& baseLength) const;

    std::vector<Row> rows; // in the order shown
    QStringList detailTitles;
    bool showFolder = false;
    qsizetype folderBase = 0;
    int orderKey = ByAction;
    Qt::SortOrder direction = Qt::AscendingOrder;
    FileIcons* icons;
    Thumbnails* thumbnails;
};
