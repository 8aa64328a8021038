// Numbering a folder tree with "Subfolders and their contents": one count in one global order,
// or with "Sort each subfolder separately" a count per folder, contents first and the listed
// items in a second pass that continues the counts of their folders.

#include "panels/framework/Catalogue.h"
#include "panels/framework/RenameDlg.h"
#include "engine/Execute.h"
#include "support/ActionRunner.h"
#include "support/QtPrinters.h"
#include "support/SettingsNodes.h"
#include "support/TempTree.h"

#include <gtest/gtest.h>

namespace {

TEST(SequenceTree, TwoFoldersOfThreeFiles)
{
    struct Row {
        int sortFolders;
        QStringList tree;
    } const rows[] = {
        // One count over all six files, in name order across the folders.
        {0, {"A/", "A/000a", "A/002c", "A/004e", "B/", "B/001b", "B/003d", "B/005f"}},
        {1, {"A/", "A/000a", "A/001c", "A/002e", "B/", "B/000b", "B/001d", "B/002f"}},
    };
    SettingsNodes nodes;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.sortFolders);
        TempTree tree;
        for (const char* file : {"A/a", "A/c", "A/e", "B/b", "B/d", "B/f"})
            tree.AddFile(QString::fromLatin1(file));
        auto node = nodes.NewNode();
        node->WriteInt(QStringLiteral("AddNumberAtBegin_sortFolders"), row.sortFolders);
        ActionRunner runner;
        runner.processFolders = 0;
        runner.processSubfolders = 1;
        runner.Run(QStringLiteral("Add sequence number at beginning"), *node, tree.Root());
        EXPECT_EQ(tree.Tree(), row.tree);
    }
}

TEST(SequenceTree, NestedFoldersAndListedItems)
{
    // Listed: folder A and file t. A holds x, y and folder S, which holds p and q.
    struct Row {
        int sortFolders;
        int sort;
        QStringList tree;
    } const rows[] = {
        // One pass over everything in one order: A p q S t x y.
        {0, 0, {"000A/", "000A/003S/", "000A/003S/001p", "000A/003S/002q", "000A/005x", "000A/006y", "004t"}},
        // Each folder from 0: S holds p q; A holds S x y; the listed A t come last.
        {1, 0, {"000A/", "000A/000S/", "000A/000S/000p", "000A/000S/001q", "000A/001x", "000A/002y", "001t"}},
        {1, 1, {"000t", "001A/", "001A/000y", "001A/001x", "001A/002S/", "001A/002S/000q", "001A/002S/001p"}},
    };
    SettingsNodes nodes;
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.sortFolders << " " << row.sort);
        TempTree tree;
        for (const char* file : {"A/x", "A/y", "A/S/p", "A/S/q", "t"})
            tree.AddFile(QString::fromLatin1(file));
        auto node = nodes.NewNode();
        node->WriteInt(QStringLiteral("AddNumberAtBegin_sortFolders"), row.sortFolders);
        node->WriteInt(QStringLiteral("AddNumberAtBegin_sort"), row.sort);
        ActionRunner runner;
        runner.processSubfolders = 1;
        runner.Run(QStringLiteral("Add sequence number at beginning"), *node, tree.Root());
        QStringList expected = row.tree;
        expected.sort();
        EXPECT_EQ(tree.Tree(), expected);
    }
}

TEST(SequenceTree, LettersRestartInEveryFolder)
{
    TempTree tree;
    for (const char* file : {"A/a", "A/b", "B/c", "B/d"})
        tree.AddFile(QString::fromLatin1(file));
    SettingsNodes nodes;
    auto node = nodes.NewNode();
    node->WriteInt(QStringLiteral("AddAlphaAtEnd_sortFolders"), 1);
    node->WriteString(QStringLiteral("AddAlphaAtEnd_digits"), QStringLiteral("1"));
    ActionRunner runner;
    runner.processFolders = 0;
    runner.processSubfolders = 1;
    runner.Run(QStringLiteral("Add alphabetical sequence to end"), *node, tree.Root());
    EXPECT_EQ(tree.Tree(), (QStringList{"A/", "A/aa", "A/bb", "B/", "B/ca", "B/db"}));
}

TEST(SequenceTree, ListedItemsContinueTheCountOfTheirFolder)
{
    // Folder S is listed and also reached as a content of the listed A. The first pass numbers
    // it as a content of A; the second pass numbers the listed S in the same folder and goes on
    // from there instead of starting again.
    TempTree tree;
    tree.AddFolder(QStringLiteral("A/S"));
    SettingsNodes nodes;
    auto node = nodes.NewNode();
    node->WriteInt(QStringLiteral("AddNumberAtBegin_sortFolders"), 1);
    Catalogue catalogue;
    CRenameDlg* panel = catalogue.FindActionByName(QStringLiteral("Add sequence number at beginning"));
    ASSERT_NE(panel, nullptr);
    panel->Load(*node);
    std::unique_ptr<CExecute> action = panel->CreateExecute(1, 1, 1, 0);
    ASSERT_NE(action, nullptr);
    DescriptorList list;
    action->Preview({tree.Path(QStringLiteral("A")), tree.Path(QStringLiteral("A/S"))}, list, false);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->newName, QStringLiteral("000A"));
    ASSERT_TRUE(list[0]->children && list[0]->children->size() == 1);
    EXPECT_EQ(list[0]->children->front()->newName, QStringLiteral("000S"));
    EXPECT_EQ(list[1]->newName, QStringLiteral("001S"));
}

TEST(SequenceTree, EveryPreviewStartsAgain)
{
    TempTree tree;
    tree.AddFile(QStringLiteral("a"));
    tree.AddFile(QStringLiteral("b"));
    SettingsNodes nodes;
    auto node = nodes.NewNode();
    Catalogue catalogue;
    CRenameDlg* panel = catalogue.FindActionByName(QStringLiteral("Add sequence number to end"));
    ASSERT_NE(panel, nullptr);
    panel->Load(*node);
    for (int run = 0; run < 2; ++run) {
        std::unique_ptr<CExecute> action = panel->CreateExecute(1, 1, 0, 0);
        DescriptorList list;
        action->Preview({tree.Path(QStringLiteral("a")), tree.Path(QStringLiteral("b"))}, list, false);
        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(list[0]->newName, QStringLiteral("a000"));
        EXPECT_EQ(list[1]->newName, QStringLiteral("b001"));
    }
}

} // namespace
