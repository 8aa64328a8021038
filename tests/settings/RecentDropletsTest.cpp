// The record of the droplets the window saved, read by the file managers' "Rename with Droplet".
#include "settings/RecentDroplets.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(RecentDroplets, NewestFirstOnceEachAndNoMoreThanTheBound)
{
    QTemporaryDir folder;
    const QString record = folder.filePath("state/nomora/recent-droplets"); // folders made as needed
    const QString odd = folder.path() + "/" + QStringLiteral("caf\u00E9 \n 100%.dpt"); // a line break in the name
    ASSERT_TRUE(RememberDroplet(folder.filePath("a.dpt"), record));
    ASSERT_TRUE(RememberDroplet(odd, record));
    ASSERT_TRUE(RememberDroplet(folder.filePath("b.dpt"), record));
    ASSERT_TRUE(RememberDroplet(folder.filePath("a.dpt"), record)); // again: to the front, once

    const QByteArray base = QFile::encodeName(folder.path());
    EXPECT_EQ(ReadRecentDroplets(record), (QList<QByteArray>{base + "/a.dpt", base + "/b.dpt", base + "/caf\xC3\xA9 \n 100%.dpt"}));
    QFile file(record);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), base + "/a.dpt" + '\0' + base + "/b.dpt" + '\0' + base + "/caf\xC3\xA9 \n 100%.dpt" + '\0');
    file.close();

    for (int i = 0; i < kMaxRecentDroplets + 5; ++i)
        ASSERT_TRUE(RememberDroplet(folder.filePath(QStringLiteral("n%1.dpt").arg(i)), record));
    const QList<QByteArray> kept = ReadRecentDroplets(record);
    ASSERT_EQ(kept.size(), kMaxRecentDroplets);
    EXPECT_EQ(kept.front(), base + QStringLiteral("/n%1.dpt").arg(kMaxRecentDroplets + 4).toUtf8());
}

TEST(RecentDroplets, ARecordThatCannotBeWrittenIsReported)
{
    QTemporaryDir folder;
    QFile blocker(folder.filePath("state"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    EXPECT_FALSE(RememberDroplet(folder.filePath("a.dpt"), folder.filePath("state/nomora/recent-droplets")));
}
