#include "ui/list/FileListModel.h"

#include "platform/FileNames.h"
#include "ui/list/NameBytesDelegate.h"

#include <QApplication>
#include <QStyle>

FileListModel::FileListModel(QObject* parent) : QAbstractTableModel(parent)
{
}

// Rows with the same names at both ends of the list stay rows of the view (a preview of the same
// items changes only what they show; adding or removing items changes one run of rows between
// them), so the view keeps its scroll position and selection; only other detail columns reset it.
void FileListModel::SetRows(std::vector<Row> newRows, const QStringList& titles)
{
    if (titles != detailTitles) {
        beginResetModel();
        rows = std::move(newRows);
        detailTitles = titles;
        endResetModel();
        return;
    }
    const std::size_t oldCount = rows.size();
    const std::size_t newCount = newRows.size();
    std::size_t front = 0;
    while (front < oldCount && front < newCount && rows[front].name == newRows[front].name)
        ++front;
    std::size_t back = 0;
    while (back < oldCount - front && back < newCount - front &&
           rows[oldCount - 1 - back].name == newRows[newCount - 1 - back].name)
        ++back;

    if (oldCount - back > front) {
        beginRemoveRows({}, static_cast<int>(front), static_cast<int>(oldCount - back - 1));
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(front),
                   rows.begin() + static_cast<std::ptrdiff_t>(oldCount - back));
        endRemoveRows();
    }
    bool kindChanged = false; // which listed item a kept row stands for
    for (std::size_t i = 0; i < front; ++i) {
        kindChanged = kindChanged || rows[i].data != newRows[i].data;
        rows[i] = std::move(newRows[i]);
    }
    for (std::size_t i = 0; i < back; ++i) {
        Row& kept = rows[front + i];
        Row& fresh = newRows[newCount - back + i];
        kindChanged = kindChanged || kept.data != fresh.data;
        kept = std::move(fresh);
    }
    if (newCount - back > front) {
        beginInsertRows({}, static_cast<int>(front), static_cast<int>(newCount - back - 1));
        rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(front),
                    std::make_move_iterator(newRows.begin() + static_cast<std::ptrdiff_t>(front)),
                    std::make_move_iterator(newRows.begin() + static_cast<std::ptrdiff_t>(newCount - back)));
        endInsertRows();
    }
    if (!rows.empty())
        emit dataChanged(index(0, kindChanged ? 0 : 1), index(rowCount() - 1, columnCount() - 1),
                         {Qt::DisplayRole, Qt::DecorationRole, Qt::ToolTipRole, Qt::UserRole});
}

int FileListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows.size());
}

int FileListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2 + static_cast<int>(detailTitles.size());
}

QVariant FileListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Row& row = rows[static_cast<std::size_t>(index.row())];
    if (role == Qt::UserRole)
        return row.data;
    if (index.column() <= 1) {
        const QString& name = index.column() == 0 ? row.name : row.changeTo;
        const bool notUtf8 = Platform::HasEscapedBytes(name);
        if (role == NameBytesDelegate::NameRole)
            return name;
        if (index.column() == 1 && !row.conflict.isEmpty()) {
            if (role == Qt::DecorationRole)
                return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
            if (role == Qt::ToolTipRole)
                return notUtf8 ? row.conflict + u'\n' + NameBytesDelegate::NotUtf8ToolTip() : row.conflict;
        }
        if (role == Qt::ToolTipRole && notUtf8)
            return NameBytesDelegate::NotUtf8ToolTip();
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
            return NameBytesDelegate::ShownName(name);
        return {};
    }
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    const int detail = index.column() - 2;
    return detail < row.details.size() ? row.details.at(detail) : QString();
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
