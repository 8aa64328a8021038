#pragma once

#include "engine/PreviewConflicts.h"

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The rows of the file list: "Current name", "Change to" and the detail columns of the last
// preview. A new preview announces only what changed: the rows removed and inserted between the
// rows kept at both ends, and dataChanged on the kept ones; the view keeps its scroll position and
// selection.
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

        bool Bold() const { return conflictKind == PreviewConflict::Kind::SameNewName; }
    };

    explicit FileListModel(QObject* parent = nullptr);

    // Replaces every row and the detail column titles.
    void SetRows(std::vector<Row> rows, const QStringList& detailTitles);
    void Clear() { SetRows({}, {}); }

    const Row& RowAt(int row) const { return rows.at(static_cast<std::size_t>(row)); }
    const std::vector<Row>& Rows() const { return rows; }
    const QStringList& DetailTitles() const { return detailTitles; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<Row> rows;
    QStringList detailTitles;
};
