/*
 * Checks how Platform::TempFolder picks its folder and how Platform::CreateTempFile makes files
 * there, with TMP and TMPDIR under the tests' control. ScopedEnv sets or removes a variable for
 * one loop pass or one test, and restores the earlier state when it leaves scope, so no setting
 * leaks into the next check. Each CreateTempFile result carries a descriptor, a path and an error
 * code, which the tests inspect and then close.
 */
#include "platform/TempFile.h"

#include "support/TempTree.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Sets or clears an environment variable for one scope.
class ScopedEnv {
public:
    // Records whether the variable existed, and its old value, before changing it; a null value
    // removes the variable, while an empty non-null one would set it to empty.
    ScopedEnv(const char* name, const QByteArray& value) : name(name), old(qgetenv(name)), had(qEnvironmentVariableIsSet(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    // Restoring in the destructor also covers an ASSERT that leaves the scope early.
    ~ScopedEnv()
    {
        if (had)
            qputenv(name, old);
        else
            qunsetenv(name);
    }

private:
    const char* name;
    QByteArray old;
    bool had;
};

} // namespace

TEST(TempFile, FolderComesFromTmpThenTmpdirThenSlashTmp)
{
    TempTree a, b;
    struct Row {
        QByteArray tmp;
        QByteArray tmpdir;
        QString folder;
    } rows[] = {
        {QFile::encodeName(a.Root()), QFile::encodeName(b.Root()), a.Root()},
        {QByteArray(), QFile::encodeName(b.Root()), b.Root()},
        {QByteArray(), QByteArray(), QStringLiteral("/tmp")},
    };
    // A null QByteArray unsets the variable, so the third row has neither variable and falls back
    // to /tmp; in the first row TMP wins over TMPDIR.
    for (const Row& row : rows) {
        ScopedEnv tmp("TMP", row.tmp);
        ScopedEnv tmpdir("TMPDIR", row.tmpdir);
        EXPECT_EQ(Platform::TempFolder(), row.folder);
    }
}

TEST(TempFile, NewPrivateFileStartingWithNmr)
{
    TempTree folder;
    ScopedEnv tmp("TMP", QFile::encodeName(folder.Root()));
    const auto first = Platform::CreateTempFile();
    const auto second = Platform::CreateTempFile();
    ASSERT_GE(first.fd, 0);
    ASSERT_GE(second.fd, 0);
    // Both descriptors are closed before the checks, so a failing EXPECT leaks neither; the files
    // stay in the TempTree folder.
    close(first.fd);
    close(second.fd);
    EXPECT_NE(first.path, second.path);
    EXPECT_EQ(QFileInfo(first.path).path(), folder.Root());
    EXPECT_TRUE(QFileInfo(first.path).fileName().startsWith("nmr"));
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(first.path).constData(), &info), 0);
    // Only the permission bits are compared: 0600 is read and write for the owner and nothing for
    // anyone else.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(TempFile, MissingFolderGivesTheError)
{
    // TMP names a folder that does not exist, so the creation fails: the descriptor is negative
    // and error holds ENOENT.
    ScopedEnv tmp("TMP", "/nonexistent-nomora-folder");
    const auto file = Platform::CreateTempFile();
    EXPECT_LT(file.fd, 0);
    EXPECT_EQ(file.error, ENOENT);
}
