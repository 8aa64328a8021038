/*
 * Holds one row per listed item for a table view: column 0 is the current name, column 1 the new
 * name, then one column per detail title. SetRows replaces the rows. When the names, Qt::UserRole
 * data and titles are unchanged, it signals changed cells from column 1 on, so views keep their
 * selection and scroll position. Otherwise it resets the model.
 */
#include "ui/FileListModel.h"

#include <QApplication>
#include <QStyle>

FileListModel::FileListModel(QObject* parent) : QAbstractTableModel(parent)
{
}

// Compares only count, titles, name and data: rows that differ just in new name, conflict or
// details still count as the same items.
bool FileListModel::SameItems(const std::vector<Row>& other, const QStringList& titles) const
{
    if (other.size() != rows.size() || titles != detailTitles)
        return false;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].name != other[i].name || rows[i].data != other[i].data)
            return false;
    return true;
}

void FileListModel::SetRows(std::vector<Row> newRows, const QStringList& titles)
{
    if (SameItems(newRows, titles)) {
        rows = std::move(newRows);
        // With no rows, index(rowCount() - 1, ...) would be invalid, so nothing is signalled.
        if (!rows.empty())
            emit dataChanged(index(0, 1), index(rowCount() - 1, columnCount() - 1),
                             {Qt::DisplayRole, Qt::DecorationRole, Qt::ToolTipRole});
        return;
    }
    beginResetModel();
    rows = std::move(newRows);
    detailTitles = titles;
    endResetModel();
}

int FileListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows.size());
}

int FileListModel::columnCount(const QModelIndex& parent) const
{
    // Two fixed columns plus the detail titles: three titles give five columns.
    return parent.isValid() ? 0 : 2 + static_cast<int>(detailTitles.size());
}

QVariant FileListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Row& row = rows[static_cast<std::size_t>(index.row())];
    // Answered for every column, before the column-specific roles.
    if (role == Qt::UserRole)
        return row.data;
    // A conflict puts a warning icon in column 1 and replaces that cell's tooltip with the
    // conflict text.
    if (index.column() == 1 && !row.conflict.isEmpty()) {
        if (role == Qt::DecorationRole)
            return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
        if (role == Qt::ToolTipRole)
            return row.conflict;
    }
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    switch (index.column()) {
    case 0: return row.name;
    case 1: return row.changeTo;
    default: {
        const int detail = index.column() - 2;
        // A row with fewer details than there are titles shows empty cells in the extra columns.
        return detail < row.details.size() ? row.details.at(detail) : QString();
    }
    }
}

QVariant FileListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (section == 0)
        return QStringLiteral("Current name");
    if (section == 1)
        return QStringLiteral("Change to");
    return section - 2 < detailTitles.size() ? detailTitles.at(section - 2) : QString();
}
