#include "ui/list/FileListModel.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QSignalSpy>
#include <QStyle>
#include <optional>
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

// Each kind of conflict has its own look: a name taken twice is bold across the whole row under
// the information sign, one on disk has the warning sign, one no file system takes the critical
// sign; a note that is no conflict keeps the warning sign and the normal weight.
TEST(FileListModel, EachConflictKindHasItsIconAndOnlyATakenNameIsBold)
{
    struct Case {
        const char* label;
        std::optional<PreviewConflict::Kind> kind;
        QStyle::StandardPixmap icon;
        bool bold;
    };
    const Case cases[] = {
        {"same new name", PreviewConflict::Kind::SameNewName, QStyle::SP_MessageBoxInformation, true},
        {"exists", PreviewConflict::Kind::Exists, QStyle::SP_MessageBoxWarning, false},
        {"illegal name", PreviewConflict::Kind::IllegalName, QStyle::SP_MessageBoxCritical, false},
        {"too long", PreviewConflict::Kind::TooLong, QStyle::SP_MessageBoxCritical, false},
        {"note", std::nullopt, QStyle::SP_MessageBoxWarning, false},
    };
    auto image = [](const QIcon& icon) { return icon.pixmap(16, 16).toImage(); };
    const QImage information = image(QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation));
    const QImage warning = image(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning));
    const QImage critical = image(QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical));
    ASSERT_TRUE(information != warning && warning != critical && critical != information);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.label);
        FileListModel model;
        model.SetRows(Rows({"a", "b"}), {});
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        std::vector<FileListModel::Row> rows = Rows({"a", "b"});
        rows[1].conflict = QString::fromLatin1(row.label);
        rows[1].conflictKind = row.kind;
        model.SetRows(std::move(rows), {});
        EXPECT_EQ(image(model.index(1, 1).data(Qt::DecorationRole).value<QIcon>()),
                  image(QApplication::style()->standardIcon(row.icon)));
        EXPECT_EQ(model.index(1, 1).data(Qt::ToolTipRole).toString(), QString::fromLatin1(row.label));
        EXPECT_EQ(model.index(1, 0).data(Qt::FontRole).value<QFont>().bold(), row.bold);
        EXPECT_EQ(model.index(1, 1).data(Qt::FontRole).value<QFont>().bold(), row.bold);
        EXPECT_FALSE(model.index(0, 0).data(Qt::FontRole).value<QFont>().bold());
        // A row that turns bold changes the names' column too, or a view would keep the old weight.
        ASSERT_EQ(changed.size(), 1);
        EXPECT_EQ(changed[0][0].toModelIndex().column(), row.bold ? 0 : 1);
    }
}
