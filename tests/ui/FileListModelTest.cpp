#include "ui/FileListModel.h"

#include <QFont>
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

// A name taken twice is bold across the whole row: the names' column is announced as changed too
// when only that changes, or a view would keep painting the old weight.
TEST(FileListModel, BoldRowsFollowTheSameNewNameKind)
{
    FileListModel model;
    model.SetRows(Rows({"a", "b"}), {});
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    std::vector<FileListModel::Row> rows = Rows({"a", "b"});
    rows[1].conflict = QStringLiteral("Same new name as a");
    rows[1].conflictKind = PreviewConflict::Kind::SameNewName;
    model.SetRows(std::move(rows), {});
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().column(), 0);
    EXPECT_TRUE(model.index(1, 0).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_TRUE(model.index(1, 1).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(model.index(0, 0).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(model.index(1, 1).data(Qt::ToolTipRole).toString(), QStringLiteral("Same new name as a"));

    // Another kind is not bold.
    rows = Rows({"a", "b"});
    rows[1].conflict = QStringLiteral("Exists");
    rows[1].conflictKind = PreviewConflict::Kind::Exists;
    model.SetRows(std::move(rows), {});
    EXPECT_FALSE(model.index(1, 0).data(Qt::FontRole).value<QFont>().bold());
}
