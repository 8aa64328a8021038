#include "ui/list/FileListModel.h"

#include "platform/FileNames.h"
#include "ui/list/NameBytesDelegate.h"

#include <QApplication>
#include <QFont>
#include <QStyle>

namespace {

// One icon per kind of conflict; a note (no kind) keeps the warning sign.
QStyle::StandardPixmap ConflictIcon(const std::optional<PreviewConflict::Kind>& kind)
{
    if (!kind)
        return QStyle::SP_MessageBoxWarning;
    switch (*kind) {
    case PreviewConflict::Kind::SameNewName:
        return QStyle::SP_MessageBoxInformation;
    case PreviewConflict::Kind::Exists:
        return QStyle::SP_MessageBoxWarning;
    case PreviewConflict::Kind::IllegalName:
    case PreviewConflict::Kind::TooLong:
        break;
    }
    return QStyle::SP_MessageBoxCritical;
}

} // namespace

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
    // Which listed item a kept row stands for, or whether it is bold: the names' column changes too.
    bool namesChanged = false;
    auto keep = [&namesChanged](Row& kept, Row& fresh) {
        namesChanged = namesChanged || kept.data != fresh.data || kept.Bold() != fresh.Bold();
        kept = std::move(fresh);
    };
    for (std::size_t i = 0; i < front; ++i)
        keep(rows[i], newRows[i]);
    for (std::size_t i = 0; i < back; ++i)
        keep(rows[front + i], newRows[newCount - back + i]);
    if (newCount - back > front) {
        beginInsertRows({}, static_cast<int>(front), static_cast<int>(newCount - back - 1));
        rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(front),
                    std::make_move_iterator(newRows.begin() + static_cast<std::ptrdiff_t>(front)),
                    std::make_move_iterator(newRows.begin() + static_cast<std::ptrdiff_t>(newCount - back)));
        endInsertRows();
    }
    if (!rows.empty())
        emit dataChanged(index(0, namesChanged ? 0 : 1), index(rowCount() - 1, columnCount() - 1),
                         {Qt::DisplayRole, Qt::DecorationRole, Qt::ToolTipRole, Qt::FontRole, Qt::UserRole});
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
    if (role == Qt::FontRole) {
        if (!row.Bold())
            return {};
        QFont bold; // only the weight is set: the rest comes from the view's font
        bold.setBold(true);
        return bold;
    }
    if (index.column() <= 1) {
        const QString& name = index.column() == 0 ? row.name : row.changeTo;
        const bool notUtf8 = Platform::HasEscapedBytes(name);
        if (role == NameBytesDelegate::NameRole)
            return name;
        if (index.column() == 1 && !row.conflict.isEmpty()) {
            if (role == Qt::DecorationRole)
                return QApplication::style()->standardIcon(ConflictIcon(row.conflictKind));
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
