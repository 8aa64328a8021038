// The parts of a run that read and write the settings store, the list file and the plain list.
#include "engine/FolderQueue.h"
#include "support/ScriptedInteraction.h"
#include "settings/Registry.h"
#include "TestExecute.h"

#include "support/QtPrinters.h"
#include "support/TempTree.h"
#include "support/TreePaths.h"

#include <QFile>
#include <gtest/gtest.h>

#include <cerrno>

using Kind = ScriptedInteraction::Kind;

namespace {

// An action whose results lack information for names starting with "x", as the tag actions do.
CTestExecute::Edit IncompleteForX()
{
    // Every result gets its part uppercased. Only names starting with x are also marked
    // incomplete.
    return [](CFileDescriptor& result) {
        result.incomplete = result.name.startsWith(u'x');
        result.SetPart(result.part.toUpper());
    };
}

} // namespace

// Each row gives the stored switch, whether the user ticks "don't warn again", and the expected
// warning count, stored value and names. Untreated: x1 and x2 each warn and stay unrenamed. Ticked
// on x1: x1 stays, the switch becomes 1 and x2 is renamed without asking.
TEST(ExecuteSettings, IncompleteWarningIsShownUntilTicked)
{
    struct Row {
        const char* label;
        int stored;           // "IgnoreIncompleteWarning" before the run; -1: missing
        bool ticked;
        int warnings;
        int storedAfter;
        QStringList after;
    } rows[] = {
        {"warn once per item, not ticked", -1, false, 2, 0, {"B.txt", "x1.txt", "x2.txt"}},
        {"ticked: no more warnings, later incomplete items go on", -1, true, 1, 1, {"B.txt", "X2.txt", "x1.txt"}},
        {"switched off before the run", 1, false, 0, 1, {"B.txt", "X1.txt", "X2.txt"}},
    };
    for (const Row& row : rows) {
        TempTree tree;
        tree.AddFile("b.txt");
        tree.AddFile("x1.txt");
        tree.AddFile("x2.txt");
        // The settings database lives inside the tree, so each row starts from an empty store that
        // goes with the tree.
        Registry settings(QStringLiteral("A Nomora"), tree.Path("settings.sqlite"));
        if (row.stored >= 0)
            settings.WriteInt(QStringLiteral("IgnoreIncompleteWarning"), row.stored);
        ScriptedInteraction answers;
        answers.SetIncompleteTicked(row.ticked);
        CTestExecute action(IncompleteForX(), {.settings = &settings});
        action.SetInteraction(&answers);
        action.Execute(Paths(tree, {"b.txt", "x1.txt", "x2.txt"}));

        int warnings = 0;
        for (const auto& question : answers.Questions())
            warnings += question.kind == Kind::Incomplete;
        EXPECT_EQ(warnings, row.warnings) << row.label;
        EXPECT_EQ(settings.ReadInt(QStringLiteral("IgnoreIncompleteWarning")), row.storedAfter) << row.label;
        QStringList names = tree.Names();
        // The database file and any file beginning with its name are dropped from the list,
        // leaving only the renamed items to compare.
        names.removeAll(QStringLiteral("settings.sqlite"));
        names.removeIf([](const QString& name) { return name.startsWith(u"settings.sqlite"); });
        EXPECT_EQ(names, row.after) << row.label;
    }
}

TEST(ExecuteSettings, PreviewWarnsAboutIncompleteUnchangedResultsButARealRunDoesNot)
{
    TempTree tree;
    tree.AddFile("xa.txt");
    ScriptedInteraction answers;
    // The tag actions return the name unchanged when information is missing.
    CTestExecute action([](CFileDescriptor& result) { result.incomplete = true; }, {});
    action.SetInteraction(&answers);
    // A real run with an unchanged name asks nothing. The preview of the same item warns once and
    // leaves newName empty.
    action.Execute({tree.Path("xa.txt")});
    EXPECT_TRUE(answers.Questions().empty());
    DescriptorList list;
    action.Preview({tree.Path("xa.txt")}, list, false);
    ASSERT_EQ(answers.Questions().size(), 1u);
    EXPECT_EQ(answers.Questions()[0].kind, Kind::Incomplete);
    EXPECT_TRUE(list.front()->newName.isEmpty()); // the warned result was dropped
}

TEST(ExecuteSettings, ConfirmationUsesTheFontOfTheRootNode)
{
    TempTree tree;
    tree.AddFile("a.txt");
    Registry root(QStringLiteral("A Nomora"), tree.Path("settings.sqlite"));
    root.WriteString(QStringLiteral("font"), QStringLiteral("DejaVu Sans"));
    // The font is written on the root only. The run sees only this child node, yet the
    // confirmation must still carry the root's font.
    auto* step = new Registry(&root, QStringLiteral("0"));
    ScriptedInteraction answers;
    // confirm = 1 makes the run ask once before renaming, and that question carries the font.
    CTestExecute action(UppercasePart(), {.confirm = 1, .settings = step});
    action.SetInteraction(&answers);
    action.Execute({tree.Path("a.txt")});
    ASSERT_EQ(answers.Questions().size(), 1u);
    EXPECT_EQ(answers.Questions()[0].fontFace, "DejaVu Sans");
}

TEST(ExecuteSettings, ListFileHoldsFolderContentsFirstThenTheList)
{
    TempTree tree;
    tree.AddFile("d/x.txt");
    tree.AddFile("d/e/y.txt");
    tree.AddFile(QString::fromUtf8("\xc3\xa9t\xc3\xa9.txt"));
    struct Row {
        const char* label;
        int files;
        int folders;
        QStringList lines;
    } rows[] = {
        {"files and folders", 1, 1, {"d/e/y.txt", "d/e", "d/x.txt", "d", QString::fromUtf8("\xc3\xa9t\xc3\xa9.txt")}},
        {"folders only", 0, 1, {"d/e", "d"}},
        {"files only", 1, 0, {"d/e/y.txt", "d/x.txt", QString::fromUtf8("\xc3\xa9t\xc3\xa9.txt")}},
    };
    for (const Row& row : rows) {
        const QStringList before = tree.Tree();
        // The list file sits beside the tree root rather than in it, so it never shows in
        // tree.Tree() or gets listed itself.
        const QString listFile = tree.Path("../list-" + QString::number(row.files) + ".txt");
        ScriptedInteraction answers;
        // With subfolders = 1, a folder's contents come before the folder itself, deepest first:
        // d/e/y.txt, then d/e, then d/x.txt, then d. The top-level file comes after.
        CTestExecute action(UppercasePart(), {.files = row.files, .folders = row.folders, .subfolders = 1, .order = 0});
        action.SetInteraction(&answers);
        // The escaped name checks that non-ASCII paths are written as UTF-8 bytes.
        action.Execute(Paths(tree, {"d", QString::fromUtf8("\xc3\xa9t\xc3\xa9.txt")}), listFile);

        QByteArray expected;
        for (const QString& line : row.lines)
            expected += tree.Path(line).toUtf8() + "\r\n";
        QFile file(listFile);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << row.label;
        EXPECT_EQ(file.readAll(), expected) << row.label; // no byte-order mark, CR LF
        file.remove();
        EXPECT_EQ(tree.Tree(), before) << row.label << ": nothing is renamed";
        EXPECT_TRUE(answers.Questions().empty()) << row.label;
    }
}

TEST(ExecuteSettings, ListFileIsTruncatedAndItsErrorsReported)
{
    TempTree tree;
    tree.AddFile("a.txt");
    tree.AddFile("old-list.txt", QByteArray(1000, 'z'));
    CTestExecute action(UppercasePart(), {});
    ScriptedInteraction answers;
    action.SetInteraction(&answers);
    // The old 1000-byte file must end up holding just the one new line, not the new line followed
    // by the rest of the old bytes.
    action.Execute({tree.Path("a.txt")}, tree.Path("old-list.txt"));
    EXPECT_EQ(tree.Read("old-list.txt"), tree.Path("a.txt").toUtf8() + "\r\n");

    // A list file in a missing folder cannot be opened. That is reported once as an OS error with
    // ENOENT, and a.txt stays as it is.
    action.Execute({tree.Path("a.txt")}, tree.Path("missing-folder/list.txt"));
    ASSERT_EQ(answers.Questions().size(), 1u);
    EXPECT_EQ(answers.Questions()[0].path, tree.Path("missing-folder/list.txt"));
    EXPECT_EQ(answers.Questions()[0].code, ENOENT);
    EXPECT_EQ(answers.Questions()[0].title, "Cannot access");
    EXPECT_EQ(answers.Questions()[0].message, "The file cannot be accessed.");
    EXPECT_TRUE(tree.Exists("a.txt"));
}

TEST(ExecuteSettings, PlainListReadsNothingFromDisk)
{
    DescriptorList list;
    // The paths point nowhere on disk, yet the list comes out sorted: a.txt first, as a file with
    // the entire name as its part and no children.
    BuildPlainList({"/nowhere/b.txt", "/nowhere/a.txt"}, list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->name, "a.txt");
    EXPECT_EQ(list[0]->part, "a.txt"); // the entire name
    EXPECT_EQ(list[0]->isFolder, 0);
    EXPECT_FALSE(list[0]->children);
}

TEST(FolderQueue, DeepestFirstThenCaseInsensitive)
{
    CFolderQueue queue;
    // Each entry holds the old path, new path, new name and a flag.
    for (const char* path : {"/a/B", "/a", "/a/b/c", "/a/C", "/a/a", "/a/B", "/a/b"})
        queue.Insert({QString::fromUtf8(path), QString::fromUtf8(path) + "-new", "n", false});
    QStringList order;
    for (const auto& entry : queue)
        order << entry.oldPath;
    // "/a/B" listed twice is queued once; "/a/b" differs in case, so it is another folder here.
    EXPECT_EQ(order, (QStringList{"/a/b/c", "/a/a", "/a/B", "/a/b", "/a/C", "/a"}));
}

TEST(FolderQueue, FirstPairForAnOldPathStays)
{
    CFolderQueue queue;
    queue.Insert({"/x/d", "/x/first", "first", false});
    // An insert for an old path already queued is dropped, so exactly one entry remains and it
    // holds the first new name.
    queue.Insert({"/x/d", "/x/second", "second", false});
    ASSERT_FALSE(queue.IsEmpty());
    EXPECT_EQ(queue.begin()->newName, "first");
    EXPECT_EQ(std::next(queue.begin()), queue.end());
}

TEST(ScriptedInteraction, AnswersInOrderThenTheDefault)
{
    // Scripted answers are used in order, whatever kind of question comes. Once they run out, the
    // default given here answers.
    ScriptedInteraction answers(RenameAnswer{ChoiceRename, QString()});
    answers.Script(ChoiceSkipAll);
    answers.Script(ChoiceRename, "typed");
    EXPECT_EQ(answers.ReportOsError("/p", EIO, "Cannot rename", "m"), ChoiceSkipAll);
    EXPECT_EQ(answers.ResolveMoveError(MoveErrorKind::Duplicate, "/p", "c").newName, "typed");
    const RenameAnswer fallback = answers.ConfirmRename({"/p", "computed", "proposed"});
    EXPECT_EQ(fallback.choice, ChoiceRename);
    EXPECT_EQ(fallback.newName, "proposed"); // a null name keeps the proposal
    ASSERT_EQ(answers.Questions().size(), 3u);
    EXPECT_EQ(answers.Questions()[0].code, EIO);
    EXPECT_EQ(answers.Questions()[1].moveError, MoveErrorKind::Duplicate);
    EXPECT_EQ(answers.Questions()[2].computedName, "computed");
}

TEST(ScriptedInteraction, DefaultRenameNeverRetriesAFailedNameForEver)
{
    TempTree tree;
    tree.AddFile("a.txt");
    tree.AddFile("b.txt");
    // With the default answer's null name, the rename of a to b asks once about the duplicate. It
    // does not retry the taken name again and again, and both files keep their names.
    ScriptedInteraction answers(RenameAnswer{ChoiceRename, QString()});
    CTestExecute action(MapPart({{"a", "b"}}), {.confirm = 1});
    action.SetInteraction(&answers);
    action.Execute({tree.Path("a.txt")});
    ASSERT_EQ(answers.Questions().size(), 2u); // the confirmation, then the duplicate name once
    EXPECT_EQ(answers.Questions()[1].moveError, MoveErrorKind::Duplicate);
    EXPECT_EQ(tree.Names(), (QStringList{"a.txt", "b.txt"}));
}
