/*
 * A table model of the items to rename: current name, new name, a folder column when the items lie
 * in more than one folder, then one column per detail title. SetRows takes each new preview,
 * arranges it in the current order and changes only the rows that differ, so the view keeps its
 * place. SetOrder sorts the rows by a column or by action order, and moves persistent indexes with
 * their items, which it finds by actionIndex. data serves names through NameBytesDelegate's roles,
 * icons from FileIcons and tooltips through Thumbnails.
 */
#include "ui/list/FileListModel.h"

#include "engine/SortOrders.h"
#include "platform/FileNames.h"
#include "ui/list/FileIcons.h"
#include "ui/list/NameBytesDelegate.h"
#include "ui/list/Thumbnails.h"
#include "platform/Translate.h"

#include <QApplication>
#include <QFont>
#include <QStyle>
#include <algorithm>
#include <numeric>

namespace {

// One icon per kind of conflict; a note (no kind) keeps the warning sign.
QStyle::StandardPixmap ConflictIcon(const std::optional<PreviewConflict::Kind>& kind)
{
    // SameNewName gives the information icon and Exists the warning; IllegalName, TooLong and any
    // kind the switch does not list end at the critical icon.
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

// The folder part of a path, without its last separator; empty for an item of the root.
QStringView FolderOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // Because the test is slash <= 0, "/a.txt" gives an empty folder; for example, "/home/u/a.txt"
    // gives "/home/u".
    return slash <= 0 ? QStringView() : QStringView(path).left(slash);
}

bool IsInside(QStringView folder, QStringView ancestor)
{
    // Only whole path parts match: "/home/ab" is not inside "/home/a", but "/home/a/b" and
    // "/home/a" itself are.
    return folder.size() >= ancestor.size() && folder.startsWith(ancestor) &&
           (folder.size() == ancestor.size() || folder[ancestor.size()] == u'/');
}

} // namespace

// The model owns icons and deletes it in the destructor.
FileListModel::FileListModel(QObject* parent)
    : QAbstractTableModel(parent), icons(new FileIcons), thumbnails(new Thumbnails(this))
{
}

FileListModel::~FileListModel()
{
    delete icons;
}

// Rows with the same names at both ends of the list stay rows of the view (a preview of the same
// items changes only what they show; adding or removing items changes one run of rows between
// them), so the view keeps its scroll position and selection; only other columns reset it.
void FileListModel::SetRows(std::vector<Row> newRows, const QStringList& titles)
{
    bool several = false;
    qsizetype base = 0;
    FindFolders(newRows, several, base);
    // A change of detail titles, or of whether the folder column shows, changes the columns
    // themselves, so the model resets instead of moving rows.
    const bool otherColumns = titles != detailTitles || several != showFolder;
    // An order by a column that goes (or now shows other details) gives way to the action's.
    const bool orderGoes = (orderKey == ByFolder && !several) || (orderKey >= ByFirstDetail && titles != detailTitles);
    if (orderGoes) {
        orderKey = ByAction;
        direction = Qt::AscendingOrder;
    }
    // folderBase is set before Arrange because an order by folder sorts on ShownFolder, which
    // reads it.
    folderBase = base;
    Arrange(newRows);
    if (otherColumns) {
        beginResetModel();
        rows = std::move(newRows);
        detailTitles = titles;
        showFolder = several;
        endResetModel();
        if (orderGoes)
            emit orderChanged();
        return;
    }
    const std::size_t oldCount = rows.size();
    const std::size_t newCount = newRows.size();
    // front counts the leading rows whose names match and back the trailing ones, never
    // overlapping front. For example, old a,b,c,d and new a,x,d give front 1 and back 1, so b and
    // c are removed and x is inserted at row 1.
    std::size_t front = 0;
    while (front < oldCount && front < newCount && rows[front].name == newRows[front].name)
        ++front;
    std::size_t back = 0;
    while (back < oldCount - front && back < newCount - front &&
           rows[oldCount - 1 - back].name == newRows[newCount - 1 - back].name)
        ++back;

    // Rows are removed first, so the kept back rows sit right after front, where the keep loop
    // below expects them.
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
    // Every row is announced, because a kept row may show a new name, conflict or details. Column
    // 0 is left out unless namesChanged, since kept rows matched on their current names.
    if (!rows.empty())
        emit dataChanged(index(0, namesChanged ? 0 : 1), index(rowCount() - 1, columnCount() - 1),
                         {Qt::DisplayRole, Qt::DecorationRole, Qt::ToolTipRole, Qt::FontRole, Qt::UserRole});
}

// several turns true once any row's folder differs from the first row's, and common shrinks until
// every folder lies inside it. For example, folders "/home/u/a" and "/home/u/b" share "/home/u",
// so baseLength is 6 and the folders show as "u/a" and "u/b".
void FileListModel::FindFolders(const std::vector<Row>& list, bool& several, qsizetype& baseLength) const
{
    several = false;
    baseLength = 0;
    if (list.empty())
        return;
    const QStringView first = FolderOf(list.front().path);
    QStringView common = first;
    for (const Row& row : list) {
        const QStringView folder = FolderOf(row.path);
        if (!several && folder != first)
            several = true;
        while (!IsInside(folder, common))
            common = common.left(std::max<qsizetype>(common.lastIndexOf(u'/'), 0));
    }
    // The shown folders start with the name of the folder they all share.
    const qsizetype parentEnd = common.lastIndexOf(u'/');
    // An empty common gives 0, so folders show whole.
    baseLength = common.isEmpty() || parentEnd < 0 ? 0 : parentEnd + 1;
}

QString FileListModel::ShownFolder(const Row& row) const
{
    const QStringView folder = FolderOf(row.path);
    if (folder.isEmpty())
        return QStringLiteral("/");
    // A root item shows "/", and min keeps mid inside a folder that is shorter than folderBase.
    return folder.mid(std::min(folderBase, folder.size())).toString();
}

// ---- order ----

int FileListModel::ColumnOfKey(int key) const
{
    // Gives -1 for a key with no column, such as a detail past the current titles; SetOrder then
    // falls back to ByAction.
    if (key == ByName || key == ByNewName)
        return key;
    if (key == ByFolder)
        return FolderColumn();
    if (key >= ByFirstDetail && key - ByFirstDetail < detailTitles.size())
        return FirstDetailColumn() + key - ByFirstDetail;
    return -1;
}

int FileListModel::KeyOfColumn(int column) const
{
    if (column == 0 || column == 1)
        return column;
    if (column == FolderColumn())
        return ByFolder;
    if (column >= FirstDetailColumn() && column < columnCount())
        return ByFirstDetail + column - FirstDetailColumn();
    return ByAction;
}

// Sorts the indexes rather than the rows, then moves each row once into place. A list that already
// follows action order is left as it is. Other keys compare number-aware sort keys, and ties fall
// back to ascending action order even in a descending sort.
void FileListModel::Arrange(std::vector<Row>& list) const
{
    std::vector<std::size_t> order(list.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    const auto byAction = [&](std::size_t a, std::size_t b) { return list[a].actionIndex < list[b].actionIndex; };
    if (orderKey == ByAction) {
        if (std::is_sorted(order.begin(), order.end(), byAction))
            return;
        std::sort(order.begin(), order.end(), byAction);
    } else {
        // One key per row, built once: a sort compares each row many times.
        std::vector<QString> keys;
        keys.reserve(list.size());
        for (const Row& row : list) {
            QString text;
            if (orderKey == ByName)
                text = row.name;
            else if (orderKey == ByNewName)
                text = row.changeTo.isEmpty() ? row.name : row.changeTo;
            else if (orderKey == ByFolder)
                text = ShownFolder(row);
            else
                text = row.details.value(orderKey - ByFirstDetail);
            keys.push_back(MakeNumberSortKey(text));
        }
        const bool descending = direction == Qt::DescendingOrder;
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            const int compared = CompareSortText(keys[a], keys[b]);
            if (compared != 0)
                return descending ? compared > 0 : compared < 0;
            return byAction(a, b);
        });
    }
    std::vector<Row> arranged;
    arranged.reserve(list.size());
    for (std::size_t i : order)
        arranged.push_back(std::move(list[i]));
    list = std::move(arranged);
}

void FileListModel::SetOrder(int key, Qt::SortOrder order)
{
    // A key without a column falls back to ByAction. Asking for the current key and direction
    // changes nothing, and ByAction is always ascending.
    if (key != ByAction && ColumnOfKey(key) < 0)
        key = ByAction;
    if (key == orderKey && (key == ByAction || order == direction))
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    orderKey = key;
    direction = key == ByAction ? Qt::AscendingOrder : order;
    // Each old row's actionIndex is noted before Arrange moves the rows, so each persistent index
    // can be mapped from its old row to its new row.
    std::vector<int> actionIndexOf(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        actionIndexOf[i] = rows[i].actionIndex;
    Arrange(rows);
    // The selection and the current row follow their items.
    QHash<int, int> newRowOf;
    newRowOf.reserve(static_cast<qsizetype>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i)
        newRowOf.insert(rows[i].actionIndex, static_cast<int>(i));
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& old : before)
        after << index(newRowOf.value(actionIndexOf[static_cast<std::size_t>(old.row())]), old.column());
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    emit orderChanged();
}

// ---- what the view shows ----

int FileListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows.size());
}

int FileListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : FirstDetailColumn() + static_cast<int>(detailTitles.size());
}

QString FileListModel::ToolTip(const Row& row, int column) const
{
    // The lines are the full path, the conflict on the new name's column, the NotUtf8ToolTip note
    // when the name shown in column 0 or 1 has escaped bytes, and the full detail text on a detail
    // column.
    QStringList lines;
    if (!row.path.isEmpty())
        lines << NameBytesDelegate::ShownName(row.path);
    if (column == 1 && !row.conflict.isEmpty())
        lines << row.conflict;
    if (column <= 1 && Platform::HasEscapedBytes(column == 0 ? row.name : row.changeTo))
        lines << NameBytesDelegate::NotUtf8ToolTip();
    const int detail = column - FirstDetailColumn();
    if (detail >= 0 && detail < row.details.size() && !row.details.at(detail).isEmpty())
        lines << row.details.at(detail);
    return lines.join(u'\n');
}

QVariant FileListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Row& row = rows[static_cast<std::size_t>(index.row())];
    const int column = index.column();
    if (role == Qt::UserRole)
        return row.data;
    if (role == Qt::FontRole) {
        if (!row.Bold())
            return {};
        QFont bold; // only the weight is set: the rest comes from the view's font
        bold.setBold(true);
        return bold;
    }
    if (role == Qt::ToolTipRole)
        return thumbnails->ToolTip(row.path, icons->MimeOf(row.name, row.isFolder), ToolTip(row, column));
    if (column <= 1) {
        const QString& name = column == 0 ? row.name : row.changeTo;
        // NameRole gives the raw name and DisplayRole its shown form. Column 0 carries the file
        // icon, and column 1 carries a conflict icon only when there is a conflict.
        if (role == NameBytesDelegate::NameRole)
            return name;
        if (role == Qt::DecorationRole && column == 0)
            return icons->IconOf(row.name, row.isFolder);
        if (role == Qt::DecorationRole && !row.conflict.isEmpty())
            return QApplication::style()->standardIcon(ConflictIcon(row.conflictKind));
        if (role == Qt::DisplayRole)
            return NameBytesDelegate::ShownName(name);
        return {};
    }
    if (role != Qt::DisplayRole)
        return {};
    if (column == FolderColumn())
        return NameBytesDelegate::ShownName(ShownFolder(row));
    const int detail = column - FirstDetailColumn();
    // A row with fewer details than titles shows an empty cell.
    return detail < row.details.size() ? row.details.at(detail) : QString();
}

QVariant FileListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (section == 0)
        return Tr("Current name");
    if (section == 1)
        return Tr("Change to");
    if (section == FolderColumn())
        return Tr("Folder");
    const int detail = section - FirstDetailColumn();
    return detail < detailTitles.size() ? detailTitles.at(detail) : QString();
}
