/*
 * Turns paths or a preview's descriptors into FileListModel rows. OfPaths gives one unchanged row
 * per path; OfPreview walks the preview's rows and attaches each item's mark and conflict kind.
 */
#include "ui/list/ListRows.h"

#include "actions/framework/ActionCategory.h"
#include "engine/PreviewRows.h"

namespace {

QString NameOf(const QString& path)
{
    // With no slash, lastIndexOf gives -1, so the whole path is the name.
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
        // The current and new names are the same because no action has run; i serves both as the
        // item's index and as the row's position.
        rows.push_back({name, name, {}, i, {}, {}, paths.at(i), i});
    }
    return rows;
}

std::vector<FileListModel::Row> OfPreview(const DescriptorList& list, bool showFiles, bool showFolders,
                                          const PreviewConflicts& conflicts, QStringList& titles)
{
    titles.clear();
    // The titles come from the first descriptor only; an empty list gives no detail columns.
    if (!list.empty() && list.front()->DetailTitles())
        for (int i = 0; i < list.front()->DetailCount(); ++i)
            titles << list.front()->DetailTitles()[i];
    std::vector<FileListModel::Row> rows;
    rows.reserve(list.size());
    ForEachPreviewRow(list, showFiles, showFolders, [&](const PreviewRow& row) {
        const auto conflict = conflicts.constFind(row.item);
        const bool clash = conflict != conflicts.constEnd();
        // Every row gets the PreviewMark text; only an item with a conflict entry may have it
        // reworded to name the other item.
        QString mark = PreviewMark(conflicts, row.item, row.changeTo);
        if (clash)
            mark = NamingTheOtherItem(mark, *conflict);
        rows.push_back({row.name, row.changeTo, row.details, row.topIndex, mark,
                        clash ? std::optional(conflict->kind) : std::nullopt, row.item->fullPath,
                        static_cast<int>(rows.size()), row.item->isFolder != 0});
        return true;
    });
    return rows;
}

bool NumbersItems(int category)
{
    return category == CategorySequenceNumbers || category == CategoryAlphabetical;
}

QString NamingTheOtherItem(const QString& mark, const PreviewConflict& conflict)
{
    const CFileDescriptor* other = conflict.earlier;
    // Other kinds of conflict, or one with no earlier item, keep the mark as given.
    if (conflict.kind != PreviewConflict::Kind::SameNewName || !other)
        return mark;
    // Worded anew rather than edited: a translation may put the name anywhere in the sentence.
    return SameNewNameText(other->fullPath);
}

} // namespace ListRows
