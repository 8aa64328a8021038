#include "ui/list/ListRows.h"

#include "actions/framework/ActionCategory.h"
#include "engine/PreviewRows.h"

namespace {

const QString SameNewNameAs = QStringLiteral("Same new name as ");

QString NameOf(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

namespace ListRows {

std::vector<FileListModel::Row> OfPaths(const QStringList& paths)
{
    std::vector<FileListModel::Row> rows;
    rows.reserve(static_cast<std::size_t>(paths.size()));
    for (int i = 0; i < paths.size(); ++i) {
        const QString name = NameOf(paths.at(i));
        rows.push_back({name, name, {}, i, {}, paths.at(i), i});
    }
    return rows;
}

std::vector<FileListModel::Row> OfPreview(const DescriptorList& list, bool showFiles, bool showFolders,
                                          const PreviewConflicts& conflicts, QStringList& titles)
{
    titles.clear();
    if (!list.empty() && list.front()->DetailTitles())
        for (int i = 0; i < list.front()->DetailCount(); ++i)
            titles << list.front()->DetailTitles()[i];
    std::vector<FileListModel::Row> rows;
    rows.reserve(list.size());
    ForEachPreviewRow(list, showFiles, showFolders, [&](const PreviewRow& row) {
        const QString& path = row.item->fullPath;
        rows.push_back({row.name, row.changeTo, row.details, row.topIndex,
                        NamingTheOtherItem(PreviewMark(conflicts, row.item, row.changeTo), path), path,
                        static_cast<int>(rows.size()), row.item->isFolder != 0});
        return true;
    });
    return rows;
}

bool NumbersItems(int category)
{
    return category == CategorySequenceNumbers || category == CategoryAlphabetical;
}

QString NamingTheOtherItem(const QString& mark, const QString& path)
{
    if (!mark.startsWith(SameNewNameAs))
        return mark;
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return SameNewNameAs + path.left(slash + 1) + mark.mid(SameNewNameAs.size());
}

} // namespace ListRows
