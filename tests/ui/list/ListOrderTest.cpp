// The file list's own order: by a column in natural order and back to the action's order, the
// "Folder" column of a list from several folders, and the selection kept through a reorder.

#include "ui/list/FileListModel.h"

#include <QItemSelectionModel>
#include <gtest/gtest.h>

namespace {

using Row = FileListModel::Row;

// path, new name, one detail; the action's order is the order given.
std::vector<Row> Rows(const std::vector<std::array<const char*, 3>>& items)
{
    std::vector<Row> rows;
    for (const auto& [path, changeTo, detail] : items) {
        const QString full = QString::fromUtf8(path);
        Row row;
        row.path = full;
        row.name = full.mid(full.lastIndexOf(u'/') + 1);
        row.changeTo = QString::fromUtf8(changeTo);
        row.details = QStringList{QString::fromUtf8(detail)};
        row.data = row.actionIndex = static_cast<int>(rows.size());
        rows.push_back(row);
    }
    return rows;
}

QStringList Names(const FileListModel& model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names << model.index(row, 0).data().toString();
    return names;
}

const std::vector<std::array<const char*, 3>> Photos{
    {"/p/b/IMG_10.jpg", "x_2.jpg", "30"},
    {"/p/a/IMG_9.jpg", "", "4"},
    {"/p/c/img_100.jpg", "x_10.jpg", "100"},
    {"/p/a/IMG_1.jpg", "x_1.jpg", "4"},
};

} // namespace

TEST(ListOrder, EachColumnOrdersNaturallyBothWaysAndTheActionsOrderComesBack)
{
    FileListModel model;
    model.SetRows(Rows(Photos), {QStringLiteral("Size")});
    ASSERT_EQ(model.FolderColumn(), 2);
    ASSERT_EQ(model.headerData(3, Qt::Horizontal).toString(), QStringLiteral("Size"));
    const QStringList actionOrder{"IMG_10.jpg", "IMG_9.jpg", "img_100.jpg", "IMG_1.jpg"};
    EXPECT_EQ(Names(model), actionOrder);

    struct Case {
        int key;
        QStringList ascending;
    } const cases[] = {
        // Digits by value, letters without case.
        {FileListModel::ByName, {"IMG_1.jpg", "IMG_9.jpg", "IMG_10.jpg", "img_100.jpg"}},
        // An unchanged name (empty "Change to") counts as its new name; equal texts keep the action's order.
        {FileListModel::ByNewName, {"IMG_9.jpg", "IMG_1.jpg", "IMG_10.jpg", "img_100.jpg"}},
        {FileListModel::ByFolder, {"IMG_9.jpg", "IMG_1.jpg", "IMG_10.jpg", "img_100.jpg"}},
        {FileListModel::ByFirstDetail, {"IMG_9.jpg", "IMG_1.jpg", "IMG_10.jpg", "img_100.jpg"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        model.SetOrder(c.key, Qt::AscendingOrder);
        EXPECT_EQ(model.Order(), c.key);
        EXPECT_EQ(Names(model), c.ascending);
        model.SetOrder(c.key, Qt::DescendingOrder);
        QStringList descending = c.ascending;
        std::reverse(descending.begin(), descending.end());
        // Rows of equal text stay in the action's order either way.
        if (c.key == FileListModel::ByFolder || c.key == FileListModel::ByFirstDetail)
            descending = QStringList{"img_100.jpg", "IMG_10.jpg", "IMG_9.jpg", "IMG_1.jpg"};
        EXPECT_EQ(Names(model), descending);
        model.SetOrder(FileListModel::ByAction);
        EXPECT_EQ(Names(model), actionOrder);
    }
}

TEST(ListOrder, ANewPreviewKeepsTheOrderAndTheSelectionFollowsItsRows)
{
    FileListModel model;
    QItemSelectionModel selection(&model);
    model.SetRows(Rows(Photos), {});
    selection.select(model.index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows); // img_100
    model.SetOrder(FileListModel::ByName, Qt::DescendingOrder);
    ASSERT_EQ(selection.selectedRows().size(), 1);
    EXPECT_EQ(selection.selectedRows().front().data().toString(), QStringLiteral("img_100.jpg"));

    // The next keystroke's rows come in the action's order again; they are shown in the user's.
    model.SetRows(Rows(Photos), {});
    EXPECT_EQ(Names(model), (QStringList{"img_100.jpg", "IMG_10.jpg", "IMG_9.jpg", "IMG_1.jpg"}));
    EXPECT_EQ(model.Order(), FileListModel::ByName);
}

TEST(ListOrder, TheFolderColumnShowsOnlyForSeveralFoldersFromTheFolderTheyShare)
{
    FileListModel model;
    model.SetRows(Rows({{"/p/a/one.txt", "", ""}, {"/p/a/two.txt", "", ""}}), {});
    EXPECT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.FolderColumn(), -1);

    model.SetRows(Rows({{"/home/u/photos/2024/one.txt", "", ""}, {"/home/u/photos/2024/summer/two.txt", "", ""}}), {});
    ASSERT_EQ(model.FolderColumn(), 2);
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Folder"));
    EXPECT_EQ(model.index(0, 2).data().toString(), QStringLiteral("2024"));
    EXPECT_EQ(model.index(1, 2).data().toString(), QStringLiteral("2024/summer"));
    // The full path is in every cell's tool tip.
    EXPECT_EQ(model.index(1, 2).data(Qt::ToolTipRole).toString(), QStringLiteral("/home/u/photos/2024/summer/two.txt"));
    EXPECT_EQ(model.index(1, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("/home/u/photos/2024/summer/two.txt"));

    // Items of the root and of a folder beside it: nothing is shared but the root.
    model.SetRows(Rows({{"/top.txt", "", ""}, {"/srv/x.txt", "", ""}}), {});
    EXPECT_EQ(model.index(0, 2).data().toString(), QStringLiteral("/"));
    EXPECT_EQ(model.index(1, 2).data().toString(), QStringLiteral("/srv"));

    // An order by the folder gives way to the action's when the column goes.
    model.SetOrder(FileListModel::ByFolder, Qt::DescendingOrder);
    EXPECT_EQ(Names(model), (QStringList{"x.txt", "top.txt"}));
    model.SetRows(Rows({{"/p/one.txt", "", ""}, {"/p/two.txt", "", ""}}), {});
    EXPECT_EQ(model.Order(), FileListModel::ByAction);
    EXPECT_EQ(Names(model), (QStringList{"one.txt", "two.txt"}));
}
