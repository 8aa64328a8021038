/*
 * Tests Platform::MoveWithoutOverwrite, which gives the item at a path a new name in its own
 * folder. It returns an outcome with an error kind and an errno code, and it never replaces an
 * existing item. It also tests Platform::RenameIfTargetMissing, which takes two encoded full paths
 * and returns 0 or an errno value. Each table row builds a fresh TempTree and compares the whole
 * listing afterwards. In that listing folders end in "/" and links end in "@", so an item that was
 * lost or replaced shows up.
 */
#include "platform/MoveFile.h"

#include "support/QtPrinters.h"
#include "support/TempTree.h"

#include <QFile>
#include <gtest/gtest.h>

#include <cerrno>
#include <unistd.h>

using Platform::MoveError;

namespace {

// Turns the kind into text, so a failed EXPECT_STREQ prints a readable name. Every kind not listed
// here, Other included, prints as "Other".
const char* KindName(MoveError error)
{
    switch (error) {
    case MoveError::None: return "None";
    case MoveError::Invalid: return "Invalid";
    case MoveError::Exists: return "Exists";
    case MoveError::TooLong: return "TooLong";
    default: return "Other";
    }
}

} // namespace

TEST(MoveWithoutOverwrite, NeverReplacesAndReportsTheKind)
{
    struct Row {
        const char* label;
        const char* from;
        QString newName;
        MoveError error;
        int code;
        QStringList treeAfter;
    } rows[] = {
        {"plain rename", "a.txt", "c.txt", MoveError::None, 0,
         {"b.txt", "c.txt", "d/", "d/inner.txt", "e/"}},
        {"letter case only", "a.txt", "A.txt", MoveError::None, 0,
         {"A.txt", "b.txt", "d/", "d/inner.txt", "e/"}},
        {"file onto file", "a.txt", "b.txt", MoveError::Exists, EEXIST,
         {"a.txt", "b.txt", "d/", "d/inner.txt", "e/"}},
        {"folder onto a full folder", "e", "d", MoveError::Exists, EEXIST,
         {"a.txt", "b.txt", "d/", "d/inner.txt", "e/"}},
        {"folder onto an empty folder", "d", "e", MoveError::Exists, EEXIST,
         {"a.txt", "b.txt", "d/", "d/inner.txt", "e/"}},
        {"file onto folder", "a.txt", "e", MoveError::Exists, EEXIST,
         {"a.txt", "b.txt", "d/", "d/inner.txt", "e/"}},
        {"empty name", "a.txt", "", MoveError::Invalid, EINVAL,
         {"a.txt", "b.txt", "d/", "d/inner.txt", "e/"}},
        {"dot", "a.txt", ".", MoveError::Invalid, EINVAL,
         {"a.txt", "b.txt", "d/", "d/inner.txt", "e/"}},
        {"dot dot", "a.txt", "..", MoveError::Invalid, EINVAL,
         {"a.txt", "b.txt", "d/", "d/inner.txt", "e/"}},
        // A name with a separator would move the file into another folder.
        {"separator", "a.txt", "d/x.txt", MoveError::Invalid, EINVAL,
         {"a.txt", "b.txt", "d/", "d/inner.txt", "e/"}},
        {"parent by separator", "d/inner.txt", "../x.txt", MoveError::Invalid, EINVAL,
         {"a.txt", "b.txt", "d/", "d/inner.txt", "e/"}},
        // NUL would cut the name short on its way to the system.
        {"NUL", "a.txt", QString::fromUtf16(u"b\0x", 3), MoveError::Invalid, EINVAL,
         {"a.txt", "b.txt", "d/", "d/inner.txt", "e/"}},
        {"lone surrogate", "a.txt", QString(QChar(0xD800)) + u'x', MoveError::Invalid, EILSEQ,
         {"a.txt", "b.txt", "d/", "d/inner.txt", "e/"}},
        {"too long", "a.txt", QString(300, u'x'), MoveError::TooLong, ENAMETOOLONG,
         {"a.txt", "b.txt", "d/", "d/inner.txt", "e/"}},
        {"vanished item", "gone.txt", "x.txt", MoveError::Other, ENOENT,
         {"a.txt", "b.txt", "d/", "d/inner.txt", "e/"}},
        // A confirmed but unedited manual rename asked the duplicate question about the item itself.
        {"onto its own name", "a.txt", "a.txt", MoveError::None, 0,
         {"a.txt", "b.txt", "d/", "d/inner.txt", "e/"}},
        {"vanished item onto its own name", "gone.txt", "gone.txt", MoveError::Other, ENOENT,
         {"a.txt", "b.txt", "d/", "d/inner.txt", "e/"}},
    };
    // Each row gets its own tree, so a row that renames something cannot affect the next one.
    for (const Row& row : rows) {
        TempTree tree;
        tree.AddFile("a.txt", "A");
        tree.AddFile("b.txt", "B");
        tree.AddFile("d/inner.txt");
        tree.AddFolder("e");
        // from is a path in the tree, while newName is a bare name. That is why a separator in it
        // counts as invalid.
        const auto outcome = Platform::MoveWithoutOverwrite(tree.Path(row.from), row.newName);
        EXPECT_STREQ(KindName(outcome.error), KindName(row.error)) << row.label;
        EXPECT_EQ(outcome.code, row.code) << row.label;
        EXPECT_EQ(tree.Tree(), row.treeAfter) << row.label;
    }
}

TEST(MoveWithoutOverwrite, ContentTravelsWithTheName)
{
    TempTree tree;
    tree.AddFile("a.txt", "content of a");
    ASSERT_TRUE(Platform::MoveWithoutOverwrite(tree.Path("a.txt"), "A.txt").Ok());
    EXPECT_EQ(tree.Read("A.txt"), "content of a");
}

TEST(MoveWithoutOverwrite, SecondLinkInOtherCaseIsNotReplaced)
{
    // Two names of one file differing in case only: the case-change path must not drop a name.
    TempTree tree;
    tree.AddFile("a.txt", "x");
    // link() gives the one file a second name that differs only in case. Both names are kept, and
    // the outcome must be Exists.
    ASSERT_EQ(link(QFile::encodeName(tree.Path("a.txt")).constData(),
                   QFile::encodeName(tree.Path("A.txt")).constData()), 0);
    const auto outcome = Platform::MoveWithoutOverwrite(tree.Path("a.txt"), "A.txt");
    EXPECT_EQ(outcome.error, MoveError::Exists);
    EXPECT_EQ(tree.Names(), (QStringList{"A.txt", "a.txt"}));
}

TEST(MoveWithoutOverwrite, LinkIsRenamedAsTheLinkItself)
{
    TempTree tree;
    tree.AddFolder("target");
    tree.AddLink("items/link", tree.Path("target"));
    // Only the link's own name changes. The target folder stays, and the entry is still a link
    // ("LINK@").
    ASSERT_TRUE(Platform::MoveWithoutOverwrite(tree.Path("items/link"), "LINK").Ok());
    EXPECT_EQ(tree.Tree(), (QStringList{"items/", "items/LINK@", "target/"}));
}

// Calls the fallback directly with encoded full paths. It checks for an existing target first and
// returns that errno without renaming.
TEST(MoveWithoutOverwrite, FallbackLooksBeforeItRenames)
{
    struct Row {
        const char* label;
        const char* from;
        const char* to;
        int code;
        QStringList treeAfter;
    } rows[] = {
        {"plain", "a.txt", "c.txt", 0, {"b.txt", "c.txt", "d/", "d/inner.txt", "e/"}},
        {"file onto file", "a.txt", "b.txt", EEXIST, {"a.txt", "b.txt", "d/", "d/inner.txt", "e/"}},
        // rename() alone would replace the empty folder e.
        {"folder onto empty folder", "d", "e", EEXIST, {"a.txt", "b.txt", "d/", "d/inner.txt", "e/"}},
        {"dangling link as target", "a.txt", "link", EEXIST, {"a.txt", "b.txt", "d/", "d/inner.txt", "e/", "link@"}},
    };
    for (const Row& row : rows) {
        TempTree tree;
        tree.AddFile("a.txt");
        tree.AddFile("b.txt");
        tree.AddFile("d/inner.txt");
        tree.AddFolder("e");
        // Only the row whose target is "link" creates the dangling link.
        if (QByteArray(row.to) == "link")
            tree.AddLink("link", tree.Path("nowhere"));
        const int code = Platform::RenameIfTargetMissing(QFile::encodeName(tree.Path(row.from)),
                                                         QFile::encodeName(tree.Path(row.to)));
        EXPECT_EQ(code, row.code) << row.label;
        EXPECT_EQ(tree.Tree(), row.treeAfter) << row.label;
    }
}
