// The list's pictures: an icon per MIME type from the icon theme, and a picture's thumbnail in its
// tool tip, made in the background.

#include "ui/list/FileListModel.h"
#include "support/ProcessUntil.h"
#include "support/TempTree.h"
#include "ui/list/Thumbnails.h"

#include <QSignalSpy>

#include <QIcon>
#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

FileListModel::Row Item(const QString& path, bool isFolder = false)
{
    FileListModel::Row row;
    row.path = path;
    row.name = path.mid(path.lastIndexOf(u'/') + 1);
    row.isFolder = isFolder;
    return row;
}

} // namespace

TEST(FileIcons, EachRowShowsTheIconOfItsTypeOncePerType)
{
    FileListModel model;
    model.SetRows({Item("/p/a.jpg"), Item("/p/b.JPG"), Item("/p/c.txt"), Item("/p/d", true), Item("/p/e.mp3")}, {});
    auto icon = [&](int row) { return model.index(row, 0).data(Qt::DecorationRole).value<QIcon>(); };
    for (int row = 0; row < model.rowCount(); ++row)
        EXPECT_FALSE(icon(row).isNull()) << row;
    // The theme's names for the type (or its generic kind) where the theme has them.
    if (QIcon::hasThemeIcon(QStringLiteral("image-x-generic"))) {
        EXPECT_TRUE(icon(0).name() == QStringLiteral("image-jpeg") || icon(0).name() == QStringLiteral("image-x-generic"))
            << icon(0).name().toStdString();
        EXPECT_TRUE(icon(4).name().startsWith(QStringLiteral("audio-"))) << icon(4).name().toStdString();
        EXPECT_EQ(icon(3).name(), QStringLiteral("folder"));
    }
    EXPECT_EQ(icon(0).cacheKey(), icon(1).cacheKey()) << "one icon per MIME type";
    EXPECT_NE(icon(0).cacheKey(), icon(2).cacheKey());
}

TEST(FileIcons, APicturesToolTipGetsItsThumbnailOnceMade)
{
    TempTree tree;
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const QString path = tree.Path(QStringLiteral("wide & <b>bold.jpg"));
    ASSERT_TRUE(picture.save(path, "JPEG"));
    tree.AddFile(QStringLiteral("broken.jpg"), "not a picture");
    FileListModel model;
    model.SetRows({Item(path), Item(tree.Path(QStringLiteral("broken.jpg")))}, {});

    // Asked first, the tool tip is the path alone (its markup shown as text); the picture follows.
    EXPECT_EQ(model.index(0, 0).data(Qt::ToolTipRole).toString(),
              QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(path.toHtmlEscaped()));
    const QRegularExpression image(QStringLiteral("^<img src=\"data:image/png;base64,([A-Za-z0-9+/=]+)\">(.*)$"));
    QRegularExpressionMatch match;
    ASSERT_TRUE(ProcessUntil([&] {
        match = image.match(model.index(0, 0).data(Qt::ToolTipRole).toString());
        return match.hasMatch();
    }));
    const QImage thumbnail = QImage::fromData(QByteArray::fromBase64(match.captured(1).toLatin1()), "PNG");
    EXPECT_EQ(thumbnail.size(), QSize(160, 120));
    EXPECT_EQ(match.captured(2), QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(path.toHtmlEscaped()));

    // A file that gives no picture keeps its plain tool tip.
    const QString broken = tree.Path(QStringLiteral("broken.jpg"));
    EXPECT_EQ(model.index(1, 0).data(Qt::ToolTipRole).toString(), broken);
    QSignalSpy ready(&model.PictureThumbnails(), &Thumbnails::ready);
    ASSERT_TRUE(ready.wait(5000) || ready.size() == 1);
    EXPECT_EQ(model.index(1, 0).data(Qt::ToolTipRole).toString(), broken);
}
