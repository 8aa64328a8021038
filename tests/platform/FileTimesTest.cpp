/*
 * Checks Platform::ReadFileTimes against access and modification times set directly with
 * utimensat. It reads a file, a symbolic link to it and a path with "/./" in it, and expects the
 * same whole-second values from each. It expects an empty path, a missing file and a dangling link
 * to give no value at all.
 */
#include "platform/FileTimes.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void SetTimes(const QString& path, qint64 access, qint64 modification)
{
    // The nanosecond parts are set just below the next second, so a value that rounds rather than
    // drops them shows up: 1000000000.999999999 must read back as 1000000000.
    const timespec times[2] = {{static_cast<time_t>(access), 500000000},
                               {static_cast<time_t>(modification), 999999999}};
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

} // namespace

TEST(FileTimes, ReadsWholeSecondsAndFollowsLinks)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The name holds a non-ASCII character, which checks how the path is encoded.
    const QString file = dir.filePath(QString::fromUtf8("caf\u00e9.txt"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    SetTimes(file, 1100000000, 1000000000);
    const QString link = dir.filePath("link");
    ASSERT_EQ(symlink(QFile::encodeName(file).constData(), QFile::encodeName(link).constData()), 0);

    for (const QString& path : {file, link, dir.path() + "/./" + QString::fromUtf8("caf\u00e9.txt")}) {
        const auto times = Platform::ReadFileTimes(path);
        ASSERT_TRUE(times.has_value()) << path.toStdString();
        EXPECT_EQ(times->modification, 1000000000);
        EXPECT_EQ(times->access, 1100000000);
        // The test never sets the creation time, so it only has to be positive.
        EXPECT_GT(times->creation, 0);
    }
}

TEST(FileTimes, UnreadableStatusIsAFailure)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString dangling = dir.filePath("dangling");
    ASSERT_EQ(symlink("missing-target", QFile::encodeName(dangling).constData()), 0);

    // The dangling link fails because its missing target is what gets read.
    for (const QString& path : {QString(), dir.filePath("missing"), dangling})
        EXPECT_FALSE(Platform::ReadFileTimes(path).has_value()) << path.toStdString();
}
