/*
 * Tests of the rename pass, run on real files in a TempTree. Each test builds a tree and picks a
 * naming function (UppercasePart, MapPart, NumberInPassOrder or a lambda) and options for a
 * CTestExecute. It attaches a ScriptedInteraction, which feeds scripted answers and records every
 * question asked, then calls Execute or Preview. The checks compare the recorded questions and the
 * files left on disk. Table-driven tests make a fresh tree for each row, so no row sees another's
 * renames.
 */
#include "support/ScriptedInteraction.h"
#include "TestExecute.h"

#include "support/QtPrinters.h"
#include "support/TempTree.h"
#include "support/TreePaths.h"

#include <QFile>
#include <gtest/gtest.h>

#include <cerrno>
#include <unistd.h>

using Kind = ScriptedInteraction::Kind;

TEST(RenamePass, FilesAtOnceFoldersAtTheEndDeepestFirst)
{
    // If a folder moved before its contents or its parent before it, the later moves would fail
    // and be reported: a clean, fully renamed tree shows the order.
    TempTree tree;
    tree.AddFile("top/g.txt");
    tree.AddFile("top/sub/f.txt");
    tree.AddFile("top/sub/deeper/h.txt");
    ScriptedInteraction answers;
    // subfolders = 1 pulls in everything under top, and EntireName uppercases the extension too,
    // which is why g.txt ends as G.TXT.
    CTestExecute action(UppercasePart(), {.subfolders = 1, .kind = EntireName});
    action.SetInteraction(&answers);
    action.Execute({tree.Path("top")});
    EXPECT_TRUE(answers.Questions().empty());
    EXPECT_EQ(tree.Tree(), (QStringList{"TOP/", "TOP/G.TXT", "TOP/SUB/", "TOP/SUB/DEEPER/",
                                        "TOP/SUB/DEEPER/H.TXT", "TOP/SUB/F.TXT"}));
}

TEST(RenamePass, ChangeOfLetterCaseOnlyIsARename)
{
    TempTree tree;
    tree.AddFile("photo.jpg", "x");
    tree.AddFolder("folder");
    ScriptedInteraction answers;
    // With default options only the name part changes, so photo.jpg becomes PHOTO.jpg. A change of
    // case alone must not be taken for a clash with the old name.
    CTestExecute action(UppercasePart(), {});
    action.SetInteraction(&answers);
    action.Execute(Paths(tree, {"photo.jpg", "folder"}));
    EXPECT_TRUE(answers.Questions().empty());
    EXPECT_EQ(tree.Tree(), (QStringList{"FOLDER/", "PHOTO.jpg"}));
    // Reading the content proves the file itself moved, rather than being replaced by an empty
    // one.
    EXPECT_EQ(tree.Read("PHOTO.jpg"), "x");
}

TEST(RenamePass, HalfASwapMeetsTheNameThatStays)
{
    // Swapped names trade places through a temporary name. When one of the two is skipped at its
    // confirmation, the other meets a name that stays, is asked about it, and when skipped there
    // comes back from the temporary name to its own.
    TempTree tree;
    tree.AddFile("a.txt", "A");
    tree.AddFile("b.txt", "B");
    ScriptedInteraction answers; // every further question: Skip
    answers.Script(ChoiceRename);
    answers.Script(ChoiceSkip);
    // confirm = 1 makes each item ask before its move. b.txt is asked first and gets Rename; a.txt
    // is asked second and gets Skip.
    CTestExecute action(MapPart({{"a", "b"}, {"b", "a"}}), {.confirm = 1});
    action.SetInteraction(&answers);
    action.Execute(Paths(tree, {"a.txt", "b.txt"}));

    // Trace: question 0 confirms b.txt, question 1 confirms a.txt. Question 2 is b.txt meeting
    // a.txt, which now stays; it gets the default Skip, so b.txt returns to its own name and both
    // contents are unchanged.
    ASSERT_EQ(answers.Questions().size(), 3u);
    EXPECT_EQ(answers.Questions()[0].path, tree.Path("b.txt"));
    EXPECT_EQ(answers.Questions()[1].path, tree.Path("a.txt"));
    EXPECT_EQ(answers.Questions()[2].kind, Kind::MoveError);
    EXPECT_EQ(answers.Questions()[2].moveError, MoveErrorKind::Duplicate);
    EXPECT_EQ(answers.Questions()[2].path, tree.Path("b.txt"));
    EXPECT_EQ(answers.Questions()[2].computedName, "a.txt");
    EXPECT_EQ(tree.Names(), (QStringList{"a.txt", "b.txt"}));
    EXPECT_EQ(tree.Read("a.txt"), "A");
    EXPECT_EQ(tree.Read("b.txt"), "B");
}

TEST(RenamePass, AddNumberAndRenameCountsOnWithoutAskingAgain)
{
    struct Row {
        int kind;
        QStringList after;
    } rows[] = {
        {NameOnly, {"other.jpg", "other1.jpg", "photo.jpg", "photo1.jpg", "photo2.jpg"}},
        // The number follows whatever the kind selects.
        {EntireName, {"other.jpg", "other.jpg1", "photo.jpg", "photo.jpg2", "photo1.jpg"}},
    };
    for (const Row& row : rows) {
        TempTree tree;
        tree.AddFile("photo.jpg");
        tree.AddFile("photo1.jpg");
        tree.AddFile("other.jpg");
        tree.AddFile("x.jpg");
        tree.AddFile("y.jpg");
        ScriptedInteraction answers;
        answers.Script(ChoiceAddNumberAndRename);
        answers.Script(ChoiceAddNumberAndRename);
        // NameOnly maps name parts, while EntireName must map whole names with their extension, so
        // the keys differ per row.
        QHash<QString, QString> parts = row.kind == NameOnly
            ? QHash<QString, QString>{{"x", "photo"}, {"y", "other"}}
            : QHash<QString, QString>{{"x.jpg", "photo.jpg"}, {"y.jpg", "other.jpg"}};
        // With EntireName the number goes after the whole name. photo.jpg1 is taken first, so
        // x.jpg must pass over it: photo.jpg, then photo.jpg1, then photo.jpg2.
        if (row.kind == EntireName)
            tree.AddFile("photo.jpg1");
        CTestExecute action(MapPart(parts), {.kind = row.kind});
        action.SetInteraction(&answers);
        action.Execute(Paths(tree, {"x.jpg", "y.jpg"}));

        // One question per item: x goes on to 2 by itself, y asks again and starts from 1.
        ASSERT_EQ(answers.Questions().size(), 2u) << row.kind;
        EXPECT_EQ(answers.Questions()[0].computedName, row.kind == NameOnly ? "photo.jpg" : "photo.jpg");
        EXPECT_EQ(answers.Questions()[1].computedName, "other.jpg");
        // photo.jpg1 is in the tree only for the EntireName row, and the list is sorted to match
        // the order tree.Names() gives.
        QStringList after = row.after;
        if (row.kind == EntireName)
            after << "photo.jpg1";
        after.sort();
        EXPECT_EQ(tree.Names(), after) << row.kind;
    }
}

TEST(RenamePass, AddNumberAndRenameSkipsTheItemsOwnName)
{
    // report1 -> report (taken) -> report1 was the item's own name: the move did nothing and
    // nothing was said. The numbering passes over it to the next free number.
    TempTree tree;
    tree.AddFile("report.txt", "old");
    tree.AddFile("report1.txt", "new");
    ScriptedInteraction answers;
    answers.Script(ChoiceAddNumberAndRename);
    CTestExecute action(MapPart({{"report1", "report"}}), {});
    action.SetInteraction(&answers);
    action.Execute(Paths(tree, {"report1.txt"}));

    ASSERT_EQ(answers.Questions().size(), 1u);
    EXPECT_EQ(answers.Questions()[0].computedName, "report.txt");
    EXPECT_EQ(tree.Names(), (QStringList{"report.txt", "report2.txt"}));
    // The content shows the file in report2.txt is the former report1.txt, not the old report.txt.
    EXPECT_EQ(tree.Read("report2.txt"), "new");
}

TEST(RenamePass, RenameWithATakenNameAsksAgainWithThatName)
{
    TempTree tree;
    tree.AddFile("a.txt");
    tree.AddFile("b.txt");
    tree.AddFile("c.txt");
    ScriptedInteraction answers;
    // The typed name c.txt is taken as well, so the second answer is needed. The typed name goes
    // through the same clash check as a computed one.
    answers.Script(ChoiceRename, "c.txt");
    answers.Script(ChoiceRename, "d.txt");
    CTestExecute action(MapPart({{"a", "b"}}), {});
    action.SetInteraction(&answers);
    action.Execute({tree.Path("a.txt")});
    ASSERT_EQ(answers.Questions().size(), 2u);
    // The second question reports the typed name, not the computed b.txt, as the one that clashed.
    EXPECT_EQ(answers.Questions()[1].moveError, MoveErrorKind::Duplicate);
    EXPECT_EQ(answers.Questions()[1].computedName, "c.txt");
    // a.txt left under d.txt; b.txt and c.txt were never touched.
    EXPECT_EQ(tree.Names(), (QStringList{"b.txt", "c.txt", "d.txt"}));
}

TEST(RenamePass, SkipAllDropsQueuedFoldersOnlyWhenConfirming)
{
    // Items are confirmed as their moves come, files before folders: "0dir" would be asked after
    // "a.txt" and "c.txt"; "c.txt" comes after the Skip All.
    struct Row {
        const char* label;
        int confirm;
        std::vector<RenameAnswer> script;
        QStringList after;
    } rows[] = {
        {"Skip All in the confirmation", 1,
         {{ChoiceSkipAll, QString()}},
         {"0dir/", "a.txt", "b.txt", "c.txt"}},
        {"Skip All in an error", 0,
         {{ChoiceSkipAll, QString()}},
         {"ZERODIR/", "a.txt", "b.txt", "c.txt"}},
    };
    for (const Row& row : rows) {
        TempTree tree;
        tree.AddFolder("0dir");
        tree.AddFile("a.txt");
        tree.AddFile("b.txt");
        tree.AddFile("c.txt");
        ScriptedInteraction answers;
        for (const RenameAnswer& answer : row.script)
            answers.Script(answer);
        // Only 0dir, a and c get new names, and a → b always clashes with the existing b.txt.
        CTestExecute action(MapPart({{"0dir", "ZERODIR"}, {"a", "b"}, {"c", "C"}}), {.confirm = row.confirm});
        action.SetInteraction(&answers);
        // In the error row the single question comes from a.txt clashing with b.txt. Skip All
        // there leaves c.txt as it is, yet 0dir, queued for the end, is still renamed.
        action.Execute(Paths(tree, {"0dir", "a.txt", "b.txt", "c.txt"}));
        EXPECT_EQ(tree.Tree(), row.after) << row.label;
        // Both checks together show that exactly the scripted answer was used and no question came
        // without one.
        EXPECT_EQ(answers.PendingAnswers(), 0u) << row.label;
        EXPECT_EQ(answers.Questions().size(), row.script.size()) << row.label;
    }
}

TEST(RenamePass, ConfirmationShowsTheNamesAndTakesTheEditedName)
{
    TempTree tree;
    tree.AddFile("a.txt");
    tree.AddFile("b.txt");
    tree.AddFile("c.txt");
    ScriptedInteraction answers;
    answers.Script(ChoiceRename, "edited.txt");
    answers.Script(ChoiceSkip);
    answers.Script(ChoiceRenameAll); // no question for c.txt after this
    // files = 1 with the default kind uppercases the name part only, so a.txt computes A.txt.
    CTestExecute action(UppercasePart(), {.files = 1, .confirm = 1});
    action.SetInteraction(&answers);
    action.Execute(Paths(tree, {"a.txt", "b.txt", "c.txt"}));

    // Only the first question is inspected in detail. It must show the same name as computed and
    // as proposed, with nothing to highlight.
    ASSERT_GE(answers.Questions().size(), 1u);
    const auto& first = answers.Questions()[0];
    EXPECT_EQ(first.kind, Kind::Confirm);
    EXPECT_EQ(first.path, tree.Path("a.txt"));
    EXPECT_EQ(first.computedName, "A.txt");
    EXPECT_EQ(first.newName, "A.txt");
    EXPECT_TRUE(first.highlightText.isEmpty());
    // a.txt took the edited name, b.txt was skipped, and c.txt became C.txt without being asked.
    EXPECT_EQ(tree.Names(), (QStringList{"C.txt", "b.txt", "edited.txt"}));
}

TEST(RenamePass, SubfolderContentsInOneOrderOrFolderByFolder)
{
    struct Row {
        int sortWithinFolders;
        QStringList after;
    } rows[] = {
        // One global order: a, b, c, d, e.
        {0, {"a_1.txt", "b_2/", "b_2/c_3.txt", "b_2/d_4.txt", "e_5.txt"}},
        // Folder contents first, then the listed items.
        {1, {"a_3.txt", "b_4/", "b_4/c_1.txt", "b_4/d_2.txt", "e_5.txt"}},
    };
    for (const Row& row : rows) {
        TempTree tree;
        tree.AddFile("a.txt");
        tree.AddFile("b/c.txt");
        tree.AddFile("b/d.txt");
        tree.AddFile("e.txt");
        ScriptedInteraction answers;
        // order = 0 sorts by name with digit runs compared by value, and NumberInPassOrder appends
        // the position at which each item is renamed.
        CTestExecute action(NumberInPassOrder(),
                            {.subfolders = 1, .order = 0, .sortWithinFolders = row.sortWithinFolders});
        action.SetInteraction(&answers);
        // The items are listed out of order, so the numbers show the sorting rather than the
        // listing.
        action.Execute(Paths(tree, {"e.txt", "b", "a.txt"}));
        EXPECT_TRUE(answers.Questions().empty());
        EXPECT_EQ(tree.Tree(), row.after) << "sortWithinFolders " << row.sortWithinFolders;
    }
}

TEST(RenamePass, FilesAndFoldersFilters)
{
    // Links live beside real items and count as what they point to; each is renamed as the link.
    struct Row {
        const char* label;
        int files;
        int folders;
        QStringList after;
    } rows[] = {
        {"files", 1, 0, {"items/", "items/F.TXT", "items/LF@", "items/d/", "items/ld@"}},
        {"folders", 0, 1, {"items/", "items/D/", "items/LD@", "items/f.txt", "items/lf@"}},
        {"both", 1, 1, {"items/", "items/D/", "items/F.TXT", "items/LD@", "items/LF@"}},
        {"neither", 0, 0, {"items/", "items/d/", "items/f.txt", "items/ld@", "items/lf@"}},
    };
    for (const Row& row : rows) {
        TempTree tree;
        tree.AddFile("items/f.txt");
        tree.AddFolder("items/d");
        tree.AddFile("targets/t.txt");
        tree.AddFolder("targets/td");
        tree.AddLink("items/lf", tree.Path("targets/t.txt"));
        tree.AddLink("items/ld", tree.Path("targets/td"));
        ScriptedInteraction answers;
        // EntireName uppercases whole names. Links have no extension, so lf becomes LF.
        CTestExecute action(UppercasePart(), {.files = row.files, .folders = row.folders, .kind = EntireName});
        action.SetInteraction(&answers);
        action.Execute(Paths(tree, {"items/f.txt", "items/d", "items/lf", "items/ld"}));
        EXPECT_TRUE(answers.Questions().empty()) << row.label;
        QStringList expected = row.after;
        // The targets keep their names in every row: a link is renamed as itself, never through to
        // what it points at.
        expected << "targets/" << "targets/t.txt" << "targets/td/";
        expected.sort();
        EXPECT_EQ(tree.Tree(), expected) << row.label;
    }
}

TEST(RenamePass, PreviewStoresNewNamesAndNeverTouchesTheDisk)
{
    TempTree tree;
    tree.AddFile("a.txt");
    tree.AddFile("b.txt");
    tree.AddFile("same.txt");
    tree.AddFile("sub/c.txt");
    const QStringList before = tree.Tree();
    ScriptedInteraction answers(RenameAnswer{ChoiceRenameAll, QString()});
    // Swapped names and confirmation on: a real run would ask; a preview asks nothing.
    CTestExecute action(MapPart({{"a", "b"}, {"b", "a"}, {"c", "C"}}), {.subfolders = 1, .confirm = 1});
    action.SetInteraction(&answers);
    DescriptorList list;
    // The last argument leaves detail columns off the preview entries.
    action.Preview(Paths(tree, {"a.txt", "b.txt", "same.txt", "sub"}), list, false);

    // Disk, questions and previewMode are all checked after the call. previewMode must be back at
    // 0 so that a later Execute really renames.
    EXPECT_EQ(tree.Tree(), before);
    EXPECT_TRUE(answers.Questions().empty());
    EXPECT_EQ(action.previewMode, 0);
    ASSERT_EQ(list.size(), 4u);
    QStringList newNames;
    for (const auto& item : list)
        newNames << item->name + u'>' + item->newName;
    // Unchanged names are still stored in a preview.
    EXPECT_EQ(newNames, (QStringList{"a.txt>b.txt", "b.txt>a.txt", "same.txt>same.txt", "sub>sub"}));
    // The sub entry holds its contents as children, and c.txt inside it is previewed as C.txt.
    ASSERT_TRUE(list[3]->children);
    ASSERT_EQ(list[3]->children->size(), 1u);
    EXPECT_EQ(list[3]->children->front()->newName, "C.txt");

    // A second preview on the filled list starts from the stored names.
    CTestExecute next(UppercasePart(), {});
    // An empty path list renames the stored entries. list[0] already holds b.txt as its new name,
    // and uppercasing that gives B.txt; starting from the disk name a.txt would have given A.txt.
    next.Preview({}, list, false);
    EXPECT_EQ(list[0]->newName, "B.txt");
    EXPECT_EQ(tree.Tree(), before);
}

TEST(RenamePass, EmptyPathListDoesNothing)
{
    ScriptedInteraction answers;
    CTestExecute action(UppercasePart(), {});
    action.SetInteraction(&answers);
    DescriptorList list;
    // Preview and Execute are both called on the empty list: neither may add entries or ask
    // anything.
    action.Preview({}, list, false);
    action.Execute({});
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(answers.Questions().empty());
}

TEST(RenamePass, SameFolderListedTwiceIsRenamedOnce)
{
    TempTree tree;
    tree.AddFolder("d");
    tree.AddFolder("D2");
    ScriptedInteraction answers;
    // d and D2 are mapped separately, to e and d2.
    CTestExecute action(MapPart({{"d", "e"}, {"D2", "d2"}}), {});
    action.SetInteraction(&answers);
    action.Execute(Paths(tree, {"d", "d", "D2"}));
    // No report for the second "d": its pair was never queued. Folders differing only in case
    // are two folders here and both are renamed.
    EXPECT_TRUE(answers.Questions().empty());
    EXPECT_EQ(tree.Tree(), (QStringList{"d2/", "e/"}));
}

TEST(RenamePass, ClosingAConflictQuestionSkipsOnlyThatItem)
{
    struct Row {
        const char* label;
        int choice;
        QStringList after;
    } rows[] = {
        {"Escape", ChoiceClosed, {"C.txt", "a.txt", "b.txt"}},
        {"Skip", ChoiceSkip, {"C.txt", "a.txt", "b.txt"}},
        {"Skip All", ChoiceSkipAll, {"a.txt", "b.txt", "c.txt"}},
    };
    for (const Row& row : rows) {
        TempTree tree;
        tree.AddFile("a.txt");
        tree.AddFile("b.txt");
        tree.AddFile("c.txt");
        ScriptedInteraction answers;
        // The single scripted answer goes to a.txt clashing with b.txt. c → C never clashes, so it
        // is asked nothing.
        answers.Script(row.choice);
        CTestExecute action(MapPart({{"a", "b"}, {"c", "C"}}), {});
        action.SetInteraction(&answers);
        action.Execute(Paths(tree, {"a.txt", "c.txt"}));
        EXPECT_EQ(tree.Names(), row.after) << row.label;
        // Exactly one question in every row. Escape acts like Skip and drops only a.txt, while
        // Skip All also drops the later c.txt.
        EXPECT_EQ(answers.Questions().size(), 1u) << row.label;
    }
}

TEST(RenamePass, UnchangedNamesGoToConfirmationOnlyWhenAsked)
{
    struct Row {
        int renameUnchanged;
        std::size_t questions;
        QStringList after;
    } rows[] = {
        {0, 0, {"a.txt"}},
        {1, 1, {"typed.txt"}}, // the manual-rename action: the user types the name
    };
    for (const Row& row : rows) {
        TempTree tree;
        tree.AddFile("a.txt");
        ScriptedInteraction answers;
        answers.Script(ChoiceRename, "typed.txt");
        // The naming function leaves every name as it is, so nothing changes unless the
        // confirmation supplies a name.
        CTestExecute action([](CFileDescriptor&) {}, {.confirm = 1});
        // With 0, unchanged names skip the confirmation even though confirm = 1, and the typed
        // name is never asked for.
        action.renameUnchanged = row.renameUnchanged;
        action.SetInteraction(&answers);
        action.Execute({tree.Path("a.txt")});
        EXPECT_EQ(answers.Questions().size(), row.questions) << row.renameUnchanged;
        EXPECT_EQ(tree.Names(), row.after) << row.renameUnchanged;
    }
}

TEST(RenamePass, PreviewHandsDetailColumnsToTheItemWhenAsked)
{
    static const QString titles[] = {QStringLiteral("\\1")};
    for (const bool copyDetails : {false, true}) {
        TempTree tree;
        tree.AddFile("a.txt");
        // The naming function gives the item one detail column, with the value group.
        CTestExecute action([](CFileDescriptor& result) {
            result.SetDetails(titles, 1);
            result.SetDetailValue(0, QStringLiteral("group"));
        }, {});
        DescriptorList list;
        action.Preview({tree.Path("a.txt")}, list, copyDetails);
        ASSERT_EQ(list.size(), 1u);
        // Only a preview asked to copy details gives the entry the column and its value; otherwise
        // the entry has no detail columns at all.
        EXPECT_EQ(list[0]->DetailCount(), copyDetails ? 1 : 0);
        if (copyDetails) {
            ASSERT_NE(list[0]->DetailValue(0), nullptr);
            EXPECT_EQ(*list[0]->DetailValue(0), "group");
        }
    }
}
