#include "TestExecute.h"

#include "engine/CollectionSnapshot.h"
#include "engine/PreviewRows.h"
#include "platform/FileSystemKind.h"
#include "support/ScriptedInteraction.h"
#include "support/TempTree.h"

#include <QFile>
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace {

// "name>new name" for each row a preview shows.
QStringList PreviewOnce(CCollectionSnapshot& snapshot, ScriptedInteraction& answers, const QStringList& paths)
{
    RunOptions options;
    options.subfolders = 1;
    CTestExecute action(UppercasePart(), options);
    action.snapshot = &snapshot;
    action.SetInteraction(&answers);
    return PreviewedRows(action, paths);
}

} // namespace

// Typing reuses the collection of the previous preview while the folders it read stay as they
// were; a file added or removed in between must show in the next preview all the same.
TEST(CollectionReuse, FileAddedOrRemovedBetweenPreviewsIsSeen)
{
    TempTree tree;
    tree.AddFile("added/listed/a.txt");
    tree.AddFile("removed/kept.txt");
    tree.AddFile("removed/gone.txt");
    // A collection is kept only when its folders changed well before it was made.
    std::this_thread::sleep_for(std::chrono::milliseconds(3200));

    const QStringList folder = {tree.Path("added/listed")};
    CCollectionSnapshot folderSnapshot;
    ScriptedInteraction answers;
    const QStringList before = {"listed>LISTED", "a.txt>A.txt"};
    EXPECT_EQ(PreviewOnce(folderSnapshot, answers, folder), before);
    EXPECT_EQ(PreviewOnce(folderSnapshot, answers, folder), before);
    tree.AddFile("added/listed/b.txt");
    EXPECT_EQ(PreviewOnce(folderSnapshot, answers, folder), QStringList({"listed>LISTED", "a.txt>A.txt", "b.txt>B.txt"}));
    EXPECT_TRUE(answers.Questions().empty());

    const QStringList files = {tree.Path("removed/kept.txt"), tree.Path("removed/gone.txt")};
    CCollectionSnapshot filesSnapshot;
    EXPECT_EQ(PreviewOnce(filesSnapshot, answers, files), QStringList({"gone.txt>GONE.txt", "kept.txt>KEPT.txt"}));
    EXPECT_EQ(PreviewOnce(filesSnapshot, answers, files), QStringList({"gone.txt>GONE.txt", "kept.txt>KEPT.txt"}));
    EXPECT_TRUE(answers.Questions().empty());
    ASSERT_TRUE(QFile::remove(tree.Path("removed/gone.txt")));
    PreviewOnce(filesSnapshot, answers, files);
    ASSERT_EQ(answers.Questions().size(), 1u);
    EXPECT_EQ(answers.Questions()[0].kind, ScriptedInteraction::Kind::OsError);
    EXPECT_EQ(answers.Questions()[0].path, tree.Path("removed/gone.txt"));
    EXPECT_EQ(answers.Questions()[0].code, ENOENT);
    EXPECT_EQ(answers.Questions()[0].title, "Cannot access");
}

// On the local file systems whose clocks are known, a folder is trusted a moment after its last
// change: a user who renames files just copied types into a list that is not read again each time.
TEST(CollectionReuse, KeptSoonAfterTheFolderSettledOnAKnownLocalFileSystem)
{
    TempTree tree;
    if (!Platform::OnKnownLocalFileSystem(tree.Root()))
        GTEST_SKIP() << "the temporary folder is not on ext4, btrfs, xfs, tmpfs or f2fs";
    tree.AddFile("folder/a.txt");
    DescriptorList collected;
    collected.push_back(std::make_unique<CFileDescriptor>(tree.Path("folder"), QStringLiteral("a.txt"), NameOnly));
    const CCollectionSnapshot::Key key{{tree.Path("folder/a.txt")}};
    CCollectionSnapshot snapshot;
    DescriptorList reused;

    snapshot.Store(key, collected, FolderStamp::Now());
    EXPECT_FALSE(snapshot.Reuse(key, reused)) << "a folder changed this very moment is not trusted";

    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    snapshot.Store(key, collected, FolderStamp::Now());
    ASSERT_TRUE(snapshot.Reuse(key, reused));
    ASSERT_EQ(reused.size(), 1u);
    EXPECT_EQ(reused[0]->fullPath, tree.Path("folder/a.txt"));

    tree.AddFile("folder/b.txt");
    reused.clear();
    EXPECT_FALSE(snapshot.Reuse(key, reused));
}
