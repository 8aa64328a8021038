#include "TestExecute.h"

#include "support/ScriptedInteraction.h"
#include "support/TempTree.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <cerrno>

// Hundreds of paths of one folder (a file manager's selection) are read from one listing of the
// folder; what the run sees must be what looking at each path would show.
TEST(ManyListedPaths, AreSeenAsEachPathWouldBe)
{
    TempTree tree;
    QStringList paths;
    for (int i = 0; i < 300; ++i) {
        const QString name = QStringLiteral("f%1.txt").arg(i, 3, 10, QLatin1Char('0'));
        tree.AddFile(name);
        paths << tree.Path(name);
    }
    tree.AddFile("sub/inner.txt");
    ASSERT_TRUE(QFile::link(tree.Path("sub"), tree.Path("link")));
    paths << tree.Path("sub") << tree.Path("link") << tree.Path("missing.txt");

    RunOptions options;
    options.subfolders = 1;
    CTestExecute action(UppercasePart(), options);
    ScriptedInteraction answers;
    action.SetInteraction(&answers);
    const QStringList rows = PreviewedRows(action, paths);
    // The folder is entered, the link is listed but never entered, the missing path is reported
    // (and stays in the list, as a path that cannot be looked at does).
    EXPECT_EQ(rows.size(), 300 + 4);
    EXPECT_TRUE(rows.contains("sub>SUB"));
    EXPECT_TRUE(rows.contains("inner.txt>INNER.txt"));
    EXPECT_TRUE(rows.contains("link>LINK"));
    EXPECT_TRUE(rows.contains("f299.txt>F299.txt"));
    ASSERT_EQ(answers.Questions().size(), 1u);
    EXPECT_EQ(answers.Questions()[0].path, tree.Path("missing.txt"));
    EXPECT_EQ(answers.Questions()[0].code, ENOENT);
    EXPECT_EQ(answers.Questions()[0].title, "Cannot access");
}
