#include "ui/list/FileListModel.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

std::vector<FileListModel::Row> Rows(const QStringList& names, const QString& prefix = QString())
{
    std::vector<FileListModel::Row> rows;
    for (int i = 0; i < names.size(); ++i)
        rows.push_back({names[i], prefix + names[i], {}, i, {}});
    return rows;
}

QStringList Shown(const FileListModel& model)
{
    QStringList shown;
    for (int row = 0; row < model.rowCount(); ++row)
        shown << model.index(row, 0).data().toString() + u'>' + model.index(row, 1).data().toString();
    return shown;
}

} // namespace

// A view keeps its scroll position and selection only when the model announces the rows that
// changed rather than a reset: an item added to or removed from a long list moves one run of rows.
TEST(FileListModel, AnnouncesOnlyTheRowsThatChanged)
{
    FileListModel model;
    model.SetRows(Rows({"a", "b", "c", "d"}), {});
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    model.SetRows(Rows({"a", "b", "x", "y", "c", "d"}, "1"), {});
    EXPECT_EQ(Shown(model), (QStringList{"a>1a", "b>1b", "x>1x", "y>1y", "c>1c", "d>1d"}));
    ASSERT_EQ(inserted.size(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), 2);
    EXPECT_EQ(inserted[0][2].toInt(), 3);
    EXPECT_EQ(model.RowAt(4).data, 4); // a kept row stands for its item's new place

    model.SetRows(Rows({"a", "y", "c", "d"}, "2"), {});
    EXPECT_EQ(Shown(model), (QStringList{"a>2a", "y>2y", "c>2c", "d>2d"}));
    ASSERT_EQ(removed.size(), 1);
    EXPECT_EQ(removed[0][1].toInt(), 1);
    EXPECT_EQ(removed[0][2].toInt(), 2);

    // The same items again: only the columns after the names change.
    changed.clear();
    model.SetRows(Rows({"a", "y", "c", "d"}, "3"), {});
    EXPECT_EQ(Shown(model), (QStringList{"a>3a", "y>3y", "c>3c", "d>3d"}));
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().column(), 1);
    EXPECT_EQ(inserted.size() + removed.size(), 2);
    EXPECT_EQ(reset.size(), 0);

    model.SetRows(Rows({"z"}), {});
    EXPECT_EQ(Shown(model), QStringList{"z>z"});
    model.SetRows(Rows({"a"}), {QStringLiteral("Size")}); // other columns
    EXPECT_EQ(reset.size(), 1);
    EXPECT_EQ(model.columnCount(), 3);
    model.Clear();
    EXPECT_EQ(model.rowCount(), 0);
}
