#include "support/ScriptedInteraction.h"
#include "TestExecute.h"

#include "support/TempTree.h"
#include "support/TreePaths.h"

#include <gtest/gtest.h>

using Kind = ScriptedInteraction::Kind;

namespace {

// Each file holds its own old name, so the tree after a run shows which item went where.
QStringList NamesAndContents(const TempTree& tree, const QString& folder = QString())
{
    QStringList entries;
    for (const QString& name : tree.Names(folder)) {
        const QString relative = folder.isEmpty() ? name : folder + u'/' + name;
        entries << name + u'=' + QString::fromUtf8(tree.Read(relative));
    }
    return entries;
}

} // namespace

TEST(Chains, MovesThatFreeEachOthersNamesAllSucceed)
{
    struct Row {
        const char* label;
        QStringList names;
        QHash<QString, QString> parts;
        QStringList after; // name=content
    } rows[] = {
        {"numbers up by one", {"img1.jpg", "img2.jpg", "img3.jpg"},
         {{"img1", "img2"}, {"img2", "img3"}, {"img3", "img4"}},
         {"img2.jpg=img1", "img3.jpg=img2", "img4.jpg=img3"}},
        {"numbers down by one", {"img2.jpg", "img3.jpg", "img4.jpg"},
         {{"img2", "img1"}, {"img3", "img2"}, {"img4", "img3"}},
         {"img1.jpg=img2", "img2.jpg=img3", "img3.jpg=img4"}},
        {"a swap", {"a.txt", "b.txt"}, {{"a", "b"}, {"b", "a"}}, {"a.txt=b", "b.txt=a"}},
        {"a ring of three", {"a.txt", "b.txt", "c.txt"}, {{"a", "b"}, {"b", "c"}, {"c", "a"}},
         {"a.txt=c", "b.txt=a", "c.txt=b"}},
    };
    for (const Row& row : rows) {
        TempTree tree;
        for (const QString& name : row.names)
            tree.AddFile(name, name.section(u'.', 0, 0).toUtf8());
        ScriptedInteraction answers;
        CTestExecute action(MapPart(row.parts), {});
        action.SetInteraction(&answers);
        action.Execute(Paths(tree, row.names));
        EXPECT_TRUE(answers.Questions().empty()) << row.label;
        EXPECT_EQ(NamesAndContents(tree), row.after) << row.label;
    }
}

TEST(Chains, FoldersSwapAfterTheirContentsAreRenamed)
{
    TempTree tree;
    tree.AddFile("x/in-x.txt", "1");
    tree.AddFile("y/in-y.txt", "2");
    ScriptedInteraction answers;
    CTestExecute action(MapName({{"x", "y"}, {"y", "x"}, {"in-x.txt", "IN-X.txt"}}),
                        {.subfolders = 1, .kind = EntireName});
    action.SetInteraction(&answers);
    action.Execute(Paths(tree, {"x", "y"}));
    EXPECT_TRUE(answers.Questions().empty());
    EXPECT_EQ(tree.Tree(), (QStringList{"x/", "x/in-y.txt", "y/", "y/IN-X.txt"}));
}

TEST(Chains, ATargetHeldByAnItemThatStaysStillAsks)
{
    // b.txt is listed but keeps its name: a.txt meets it like any existing file.
    TempTree tree;
    tree.AddFile("a.txt", "a");
    tree.AddFile("b.txt", "b");
    tree.AddFile("c.txt", "c");
    ScriptedInteraction answers;
    answers.Script(ChoiceAddNumberAndRename);
    CTestExecute action(MapPart({{"a", "b"}, {"c", "a"}}), {});
    action.SetInteraction(&answers);
    action.Execute(Paths(tree, {"a.txt", "b.txt", "c.txt"}));
    ASSERT_EQ(answers.Questions().size(), 1u);
    EXPECT_EQ(answers.Questions()[0].moveError, MoveErrorKind::Duplicate);
    EXPECT_EQ(answers.Questions()[0].path, tree.Path("a.txt"));
    // c.txt waited for a.txt to leave, whichever name a.txt took.
    EXPECT_EQ(NamesAndContents(tree), (QStringList{"a.txt=c", "b.txt=b", "b1.txt=a"}));
}

TEST(Chains, ASkippedLinkLeavesTheItemsBehindItUnderTheirOldNames)
{
    // 3 cannot move (its target is taken by an outsider and the question is skipped): 2 and 1 then
    // meet taken names and are asked about in turn; nothing is overwritten.
    TempTree tree;
    tree.AddFile("n1", "1");
    tree.AddFile("n2", "2");
    tree.AddFile("n3", "3");
    tree.AddFile("n4", "outsider");
    ScriptedInteraction answers; // Skip
    CTestExecute action(MapName({{"n1", "n2"}, {"n2", "n3"}, {"n3", "n4"}}), {});
    action.SetInteraction(&answers);
    action.Execute(Paths(tree, {"n1", "n2", "n3"}));
    ASSERT_EQ(answers.Questions().size(), 3u);
    EXPECT_EQ(answers.Questions()[0].path, tree.Path("n3"));
    EXPECT_EQ(answers.Questions()[1].path, tree.Path("n2"));
    EXPECT_EQ(answers.Questions()[2].path, tree.Path("n1"));
    EXPECT_EQ(NamesAndContents(tree), (QStringList{"n1=1", "n2=2", "n3=3", "n4=outsider"}));
}

TEST(Chains, ARingGetsTheNameBeforeAnotherItemWantingIt)
{
    TempTree tree;
    tree.AddFile("a.txt", "a");
    tree.AddFile("b.txt", "b");
    tree.AddFile("c.txt", "c");
    // c -> a, a -> b, b -> a: the ring's item b gets a; c meets the taken name and is skipped.
    ScriptedInteraction answers;
    CTestExecute action(MapPart({{"c", "a"}, {"a", "b"}, {"b", "a"}}), {});
    action.SetInteraction(&answers);
    action.Execute(Paths(tree, {"a.txt", "b.txt", "c.txt"}));
    ASSERT_EQ(answers.Questions().size(), 1u);
    EXPECT_EQ(answers.Questions()[0].path, tree.Path("c.txt"));
    EXPECT_EQ(NamesAndContents(tree), (QStringList{"a.txt=b", "b.txt=a", "c.txt=c"}));
}
