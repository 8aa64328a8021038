/*
 * Tests that renames made through CTestExecute leave a journal from which UndoRun takes the moved
 * items back, and that CRenameJournal writes, keeps and reads its runs faithfully. Most tests
 * first make a TemporaryStateHome, so the journals they count and undo are those in its
 * JournalFolder(), and a TempTree to rename in. They rename with Rename, undo with UndoRun, and
 * compare snapshots of names and contents taken before and after. Journal tests either call Plan,
 * Change and Done directly or damage the written file, then read it back with ReadJournal or
 * UndoRun. The byte helpers use POSIX calls so that names which are not UTF-8 keep their exact
 * bytes.
 */
#include "support/ScriptedInteraction.h"
#include "support/SmallFileSystem.h"
#include "TestExecute.h"

#include "engine/RenameJournal.h"
#include "engine/UndoRun.h"
#include "platform/FileNames.h"
#include "support/TemporaryConfigHome.h"
#include "support/TempTree.h"
#include "support/TreePaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Every entry below the root with its bytes: equal before and after means nothing changed.
QStringList TreeWithContents(const TempTree& tree)
{
    // Folders come from Tree() with a trailing '/' and stay as they are, while a file gets "=" and
    // its bytes, as in "sub/" and "sub/c.txt=c". A changed name and a swap of contents between two
    // files both change the list.
    QStringList entries;
    for (const QString& entry : tree.Tree())
        entries << (entry.endsWith(u'/') ? entry : entry + u'=' + QString::fromUtf8(tree.Read(entry)));
    return entries;
}

// The files of one folder by their names as the disk has them (bytes that are not UTF-8 kept),
// each with its content.
void AddByteFile(const QString& folder, const QString& name, const QByteArray& content)
{
    // O_EXCL makes the open fail if the name already exists, so this helper never writes into a
    // file that is already there. EncodeName gives the name's bytes on disk, which is how a suffix
    // for a byte that is not UTF-8 reaches the file system.
    const int fd = open(Platform::EncodeName(folder + u'/' + name).constData(), O_CREAT | O_EXCL | O_WRONLY, 0644);
    // A failed ASSERT returns from this helper only, though gtest still marks the test as failed.
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, content.constData(), static_cast<std::size_t>(content.size())), content.size());
    close(fd);
}

// Lists one folder by readdir, so names are the raw bytes on disk, turned back into strings with
// DecodeName for comparison. Each entry is "name=content", and the list is sorted so the order
// readdir gives does not matter.
QStringList FilesWithContents(const QString& folder)
{
    QStringList entries;
    const QByteArray path = Platform::EncodeName(folder);
    DIR* dir = opendir(path.constData());
    // When opendir fails, dir is null, the loop never runs and the result is empty.
    while (const dirent* entry = dir ? readdir(dir) : nullptr) {
        // Skips ".", ".." and any other name that starts with a dot.
        if (entry->d_name[0] == '.')
            continue;
        QByteArray content(256, '\0');
        const int fd = open((path + '/' + entry->d_name).constData(), O_RDONLY);
        // Only the first 256 bytes are read, enough for the short contents these tests write. A
        // failed open gives empty content, and max clamps a failed read's -1 to 0.
        content.resize(fd >= 0 ? std::max<ssize_t>(0, read(fd, content.data(), 256)) : 0);
        if (fd >= 0)
            close(fd);
        entries << Platform::DecodeName(entry->d_name) + u'=' + QString::fromUtf8(content);
    }
    if (dir)
        closedir(dir);
    entries.sort();
    return entries;
}

// Runs one rename of the given paths. Without answers, a local ScriptedInteraction with no script
// answers, and it skips a taken name, as ARunThatMovedNothingLeavesNoJournal shows. It lives until
// Execute returns, so the pointer handed to SetInteraction stays valid for the whole run.
void Rename(const QStringList& paths, CTestExecute::Edit edit, RunOptions options = {},
            ScriptedInteraction* answers = nullptr)
{
    ScriptedInteraction skip;
    CTestExecute action(std::move(edit), options);
    action.SetInteraction(answers ? answers : &skip);
    action.Execute(paths);
}

// The open result is not checked, so a file that cannot be opened reads as empty bytes.
QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Truncate replaces the whole file, so the damaged journal bytes are all that remain in it.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

// Each row renames, checks that something changed, undoes, and compares the full snapshot. The
// folder row uppercases whole names under subfolders=1 and counts 7 restored items, folders
// included: top, top/a.txt, top/sub, b.txt, deeper, c.txt and empty.
TEST(Undo, RoundTripsBringBackEveryNameAndContent)
{
    struct Row {
        const char* label;
        int files;
        RunOptions options;
        bool subfolders;
    } rows[] = {
        {"10,000 files", 10000, {}, false},
        {"a folder tree, deepest first", 0, {.subfolders = 1, .kind = EntireName}, true},
    };
    for (const Row& row : rows) {
        TemporaryStateHome state;
        TempTree tree;
        QStringList paths;
        for (int i = 0; i < row.files; ++i) {
            // The number is padded to five digits with zeros, as in file00042.txt, and the name
            // doubles as the content, so a swap between two files would show in the snapshot.
            const QString name = QStringLiteral("file%1.txt").arg(i, 5, 10, QLatin1Char('0'));
            tree.AddFile(name, name.toUtf8());
            paths << tree.Path(name);
        }
        if (row.subfolders) {
            tree.AddFile("top/a.txt", "a");
            tree.AddFile("top/sub/b.txt", "b");
            tree.AddFile("top/sub/deeper/c.txt", "c");
            tree.AddFolder("top/sub/empty");
            paths << tree.Path("top");
        }
        const QStringList before = TreeWithContents(tree);
        Rename(paths, UppercasePart(), row.options);
        // Without a change, the later equality would prove nothing about the undo.
        ASSERT_NE(TreeWithContents(tree), before) << row.label;

        const UndoReport report = UndoRun();
        EXPECT_TRUE(report.refusal.isEmpty()) << row.label << ": " << report.refusal.toStdString();
        EXPECT_TRUE(report.left.empty()) << row.label;
        EXPECT_EQ(report.restored, row.subfolders ? 7 : row.files) << row.label;
        EXPECT_EQ(TreeWithContents(tree), before) << row.label;
    }
}

// photo.jpg and photo1.jpg are taken, so the scripted answer numbers a.jpg to photo2.jpg. n1→n2→n3
// is a chain that only works if n2 moves first, and x and y swap. The undo restores the five moved
// items and leaves the two outsiders as they were.
TEST(Undo, TakesBackNumberedDuplicatesAndChains)
{
    TemporaryStateHome state;
    TempTree tree;
    tree.AddFile("photo.jpg", "outsider");
    tree.AddFile("photo1.jpg", "outsider 1");
    tree.AddFile("a.jpg", "a");
    tree.AddFile("n1.jpg", "1");
    tree.AddFile("n2.jpg", "2");
    tree.AddFile("x.jpg", "x");
    tree.AddFile("y.jpg", "y");
    const QStringList before = TreeWithContents(tree);
    ScriptedInteraction answers({ChoiceAddNumberAndRename, QString()});
    Rename(Paths(tree, {"a.jpg", "n1.jpg", "n2.jpg", "x.jpg", "y.jpg"}),
           MapPart({{"a", "photo"}, {"n1", "n2"}, {"n2", "n3"}, {"x", "y"}, {"y", "x"}}), {}, &answers);
    EXPECT_EQ(tree.Read("photo2.jpg"), "a");
    EXPECT_EQ(tree.Read("n3.jpg"), "2");
    EXPECT_EQ(tree.Read("x.jpg"), "y");

    const UndoReport report = UndoRun();
    EXPECT_TRUE(report.left.empty());
    EXPECT_EQ(report.restored, 5);
    EXPECT_EQ(TreeWithContents(tree), before);
}

// The first UndoRun restores a, b, sub and sub/c.txt, 4 items. The second takes back that undo,
// which is now the newest run, and brings the uppercased names back. Three journals remain, one
// per run.
TEST(Undo, AnUndoIsARunOfItsOwnAndCanBeUndone)
{
    TemporaryStateHome state;
    TempTree tree;
    tree.AddFile("a.txt", "a");
    tree.AddFile("b.txt", "b");
    tree.AddFile("sub/c.txt", "c");
    const QStringList before = TreeWithContents(tree);
    Rename(Paths(tree, {"a.txt", "b.txt", "sub"}), UppercasePart(), {.subfolders = 1});
    const QStringList renamed = TreeWithContents(tree);

    EXPECT_EQ(UndoRun().restored, 4);
    EXPECT_EQ(TreeWithContents(tree), before);
    EXPECT_EQ(UndoRun().restored, 4);
    EXPECT_EQ(TreeWithContents(tree), renamed);
    EXPECT_EQ(ListJournals(state.JournalFolder()).size(), 3);
}

// After the run, DELETED.txt is removed and a new replaced.txt takes the old name, so only
// FINE.txt can go back. Each left item is named by its path under the new name, cut to the part
// below the root and followed by its reason, then sorted for a stable compare.
TEST(Undo, ItemsChangedSinceTheRunAreListedAndNeverOverwritten)
{
    TemporaryStateHome state;
    TempTree tree;
    for (const char* name : {"deleted.txt", "replaced.txt", "fine.txt"})
        tree.AddFile(name, name);
    Rename(Paths(tree, {"deleted.txt", "replaced.txt", "fine.txt"}), UppercasePart());
    QFile::remove(tree.Path("DELETED.txt"));
    tree.AddFile("replaced.txt", "a newcomer");

    const UndoReport report = UndoRun();
    EXPECT_EQ(report.restored, 1);
    ASSERT_EQ(report.left.size(), 2u);
    QStringList left;
    for (const UndoReport::LeftAlone& item : report.left)
        left << QFile::decodeName(item.path).mid(tree.Root().size() + 1) + QStringLiteral(": ") + item.reason;
    left.sort();
    EXPECT_EQ(left, (QStringList{"DELETED.txt: it is no longer there under its new name (deleted or renamed since)",
                                 "REPLACED.txt: its old name is taken"}));
    // REPLACED.txt stays beside the newcomer instead of overwriting it.
    EXPECT_EQ(TreeWithContents(tree),
              (QStringList{"REPLACED.txt=replaced.txt", "fine.txt=fine.txt", "replaced.txt=a newcomer"}));
}

// a.txt would become A.txt, which exists. The skip leaves nothing moved, so no journal is written
// and UndoRun refuses, naming the folder it looked in.
TEST(Undo, ARunThatMovedNothingLeavesNoJournal)
{
    TemporaryStateHome state;
    TempTree tree;
    tree.AddFile("a.txt");
    tree.AddFile("A.txt");
    Rename(Paths(tree, {"a.txt"}), UppercasePart()); // the name is taken; the question skips
    EXPECT_TRUE(ListJournals(state.JournalFolder()).isEmpty());
    EXPECT_EQ(UndoRun().refusal,
              QStringLiteral("there is no run to undo (no journal in %1)").arg(state.JournalFolder()));
}

// Run i renames a to b when i is even and b back to a when it is odd, so 23 runs end at b. Each
// run moves one item, and only kKeptRuns of their journals stay.
TEST(Undo, KeepsTheLastTwentyRuns)
{
    TemporaryStateHome state;
    TempTree tree;
    tree.AddFile("a");
    for (int i = 0; i < 23; ++i)
        Rename({tree.Path(i % 2 ? "b" : "a")}, MapName({{"a", "b"}, {"b", "a"}}));
    EXPECT_EQ(tree.Names(), QStringList{"b"});
    EXPECT_EQ(ListJournals(state.JournalFolder()).size(), CRenameJournal::kKeptRuns);
}

// A run's journal written while the clock stood later (set back since, as a virtual machine's
// clock is): the run after it is still the newest, and the one an undo takes back.
TEST(Undo, TheLastRunIsUndoneAfterTheClockWasSetBack)
{
    TemporaryStateHome state;
    TempTree tree;
    tree.AddFile("a", "a");
    Rename({tree.Path("a")}, MapName({{"a", "b"}}));
    const QStringList first = ListJournals(state.JournalFolder());
    ASSERT_EQ(first.size(), 1);
    // The first journal is renamed so that its name ranks it later than the second run's journal,
    // as a journal written under a clock set forward would be. The test checks that ListJournals
    // still puts the second run first and that the undo moves c back to b, which leaves b holding
    // "a".
    const QString ahead = state.JournalFolder() + QStringLiteral("/9000000000000000-1-0.journal");
    ASSERT_TRUE(QFile::rename(first.first(), ahead));

    Rename({tree.Path("b")}, MapName({{"b", "c"}}));
    const QStringList journals = ListJournals(state.JournalFolder());
    ASSERT_EQ(journals.size(), 2);
    EXPECT_NE(journals.first(), ahead);

    EXPECT_EQ(UndoRun().restored, 1);
    EXPECT_EQ(TreeWithContents(tree), QStringList{"b=a"});
}

TEST(Undo, AHalfWrittenJournalOfAProcessThatIsGoneIsRemoved)
{
    TemporaryStateHome state;
    // Once `true` has finished, its pid belongs to a process that is no longer running.
    QProcess gone;
    gone.start(QStringLiteral("true"));
    ASSERT_TRUE(gone.waitForStarted());
    const qint64 gonePid = gone.processId();
    ASSERT_TRUE(gone.waitForFinished());
    QDir().mkpath(state.JournalFolder());
    // The two hidden .part files differ only in pid and last number: one names the finished
    // process, the other this test process, which is still running. The rename run removes the
    // first and keeps the second. Neither counts as a journal, so ListJournals finds only the new
    // run's.
    const QString abandoned = QStringLiteral("/.0001765600000000-%1-0.part").arg(gonePid);
    const QString running = QStringLiteral("/.0001765600000000-%1-7.part").arg(QCoreApplication::applicationPid());
    WriteBytes(state.JournalFolder() + abandoned, "NMRJ");
    WriteBytes(state.JournalFolder() + running, "NMRJ");
    TempTree tree;
    tree.AddFile("a");
    Rename({tree.Path("a")}, MapName({{"a", "b"}}));
    EXPECT_FALSE(QFile::exists(state.JournalFolder() + abandoned));
    EXPECT_TRUE(QFile::exists(state.JournalFolder() + running));
    EXPECT_EQ(ListJournals(state.JournalFolder()).size(), 1);
}

TEST(Journal, AnyPathComesBackByteForByte)
{
    TemporaryStateHome state;
    // 1 + 250 + 1 + 3700 + 2 = 3954 bytes, with one component of 3700 bytes.
    const QByteArray longPath = '/' + QByteArray(250, 'd') + '/' + QByteArray(3700, 'n') + "/x";
    // The paths hold newlines, tabs, carriage returns and bytes that are not UTF-8. The item
    // fields reach their extremes: all-ones device and inode, a negative bornNs, and a default
    // item.
    const std::vector<JournalStep> planned = {
        {"/f/line\nbreak", "/f/tab\there", 0, false, {1, 2, 0100000, 3}},
        {"/f/\xff\xfe not UTF-8", "/f/\xc3\x28", 0, true, {~0ull, ~0ull - 1, 040000, -5}},
        {longPath, longPath + "2", 0, false, {}},
        {"/f/\r\n\0z", "/f/ ", 0, false, {7, 8, 0120000, 0}},
    };
    QString error;
    {
        CRenameJournal journal(state.JournalFolder());
        ASSERT_EQ(journal.Plan(planned, error), 0) << error.toStdString();
        // Change appends a fifth step that stands in for step 1 and returns its index, 4.
        EXPECT_EQ(journal.Change(1, "/f/\x01", "/f/\x02\n"), 4);
        // Marks are given by step index and need not come in order.
        journal.Done(4);
        journal.Done(0);
    }
    const QStringList journals = ListJournals(state.JournalFolder());
    ASSERT_EQ(journals.size(), 1);
    JournalContents run;
    ASSERT_EQ(ReadJournal(journals.first(), run, error), JournalRead::Ok) << error.toStdString();
    ASSERT_EQ(run.steps.size(), 5u);
    // Each planned step must come back with its bytes and fields unchanged, and with an origin
    // equal to its own index.
    for (std::size_t i = 0; i < planned.size(); ++i) {
        EXPECT_EQ(run.steps[i].from, planned[i].from) << i;
        EXPECT_EQ(run.steps[i].to, planned[i].to) << i;
        EXPECT_EQ(run.steps[i].origin, int(i));
        EXPECT_EQ(run.steps[i].temporary, planned[i].temporary);
        EXPECT_EQ(run.steps[i].item.device, planned[i].item.device) << i;
        EXPECT_EQ(run.steps[i].item.inode, planned[i].item.inode) << i;
        EXPECT_EQ(run.steps[i].item.kind, planned[i].item.kind) << i;
        EXPECT_EQ(run.steps[i].item.bornNs, planned[i].item.bornNs) << i;
    }
    // A changed step moves the item of the step it stands in for, to a temporary name as that one did.
    EXPECT_EQ(run.steps[4].from, QByteArray("/f/\x01"));
    EXPECT_EQ(run.steps[4].to, QByteArray("/f/\x02\n"));
    EXPECT_EQ(run.steps[4].origin, 1);
    EXPECT_EQ(run.steps[4].item.inode, planned[1].item.inode);
    EXPECT_TRUE(run.steps[4].temporary);
    EXPECT_EQ(run.done, (std::vector<bool>{true, false, false, false, true}));
    EXPECT_EQ(run.ItemCount(), 2); // the items of steps 0 and 1, the latter moved by its stand-in
}

// Each row writes one run, damages its journal and checks that UndoRun refuses with the journal
// path and the reason. It must restore nothing, leave A.txt in place and keep the journal.
TEST(Journal, AnUntrustworthyJournalIsRefusedAndNothingChanges)
{
    struct Row {
        const char* label;
        std::function<QByteArray(QByteArray)> damage;
        QString reason;
    } rows[] = {
        {"cut inside the header", [](QByteArray bytes) { return bytes.left(6); },
         QStringLiteral("the journal is cut short")},
        {"a changed byte before the last record", [](QByteArray bytes) { bytes[30] = char(bytes[30] ^ 0x20); return bytes; },
         QStringLiteral("the journal is damaged")},
        {"not a journal", [](QByteArray) { return QByteArray("just some text\n"); },
         QStringLiteral("this is not an undo journal")},
        {"a newer format", [](QByteArray bytes) { bytes[4] = 9; return bytes; },
         QStringLiteral("the journal was written by a newer version (format 9)")},
    };
    for (const Row& row : rows) {
        TemporaryStateHome state;
        TempTree tree;
        tree.AddFile("a.txt", "a");
        Rename({tree.Path("a.txt")}, UppercasePart());
        const QStringList journals = ListJournals(state.JournalFolder());
        ASSERT_EQ(journals.size(), 1);
        WriteBytes(journals.first(), row.damage(ReadBytes(journals.first())));

        const UndoReport report = UndoRun();
        EXPECT_EQ(report.refusal, journals.first() + QStringLiteral(": ") + row.reason) << row.label;
        EXPECT_EQ(report.restored, 0) << row.label;
        EXPECT_EQ(tree.Names(), QStringList{"A.txt"}) << row.label;
        EXPECT_EQ(ListJournals(state.JournalFolder()).size(), 1) << row.label;
    }
}

// A plain file named nomora sits where the journal folder would be created, so no journal can be
// written. The one question asked is whether to rename without undo.
TEST(Journal, ARunWhoseJournalCannotBeWrittenAsksOnce)
{
    struct Row {
        const char* label;
        bool renameAnyway;
        QStringList after;
    } rows[] = {
        {"declined: nothing moves", false, {"a.txt", "b.txt", "sub/", "sub/c.txt"}},
        {"accepted: everything moves", true, {"A.txt", "B.txt", "SUB/", "SUB/C.txt"}},
    };
    for (const Row& row : rows) {
        TemporaryStateHome state;
        WriteBytes(state.Path() + QStringLiteral("/nomora"), "a file where the folder should be");
        TempTree tree;
        tree.AddFile("a.txt");
        tree.AddFile("b.txt");
        tree.AddFile("sub/c.txt");
        ScriptedInteraction answers;
        answers.SetRenameWithoutUndo(row.renameAnyway);
        // Two passes (folder contents first), one question.
        Rename(Paths(tree, {"a.txt", "b.txt", "sub"}), UppercasePart(), {.subfolders = 1, .sortWithinFolders = 1},
               &answers);
        ASSERT_EQ(answers.Questions().size(), 1u) << row.label;
        EXPECT_EQ(answers.Questions()[0].kind, ScriptedInteraction::Kind::WithoutUndo) << row.label;
        EXPECT_EQ(answers.Questions()[0].message,
                  state.Path() + QStringLiteral("/nomora: the folder cannot be created"))
            << row.label;
        // Declining keeps all four entries as they were. Accepting uppercases every entry, the
        // folder and its contents too.
        EXPECT_EQ(tree.Tree(), row.after) << row.label;
    }
}

namespace {

// Plans of thousands of moves, as the journal writes them in pieces.
std::vector<JournalStep> ManySteps(int count)
{
    // Every seventh name has 300 n's instead of 10, and every fifth step is temporary. Each name
    // ends in its number, so all names differ, and inode i + 1 and bornNs i let a read-back step
    // be checked by its index.
    std::vector<JournalStep> steps;
    for (int i = 0; i < count; ++i) {
        // Some paths far longer than others, so that records straddle the pieces unevenly.
        const QByteArray name = "/f/" + QByteArray(i % 7 == 0 ? 300 : 10, 'n') + QByteArray::number(i);
        steps.push_back({name, name + "-new", 0, i % 5 == 0, {1, quint64(i + 1), 0100000, i}});
    }
    return steps;
}

} // namespace

// The first part writes 3000 steps, marks the last and reads every step back in order. Its state
// home ends with the block, before the small file system is mounted.
TEST(Journal, APlanIsWrittenWholeOrNotAtAll)
{
    const std::vector<JournalStep> many = ManySteps(3000); // some 250 KiB of records
    QString error;
    {
        TemporaryStateHome state;
        {
            CRenameJournal journal(state.JournalFolder());
            ASSERT_EQ(journal.Plan(many, error), 0) << error.toStdString();
            // Marking step 2999 checks that a mark written after a large plan finds its step.
            journal.Done(2999);
        }
        JournalContents run;
        ASSERT_EQ(ReadJournal(ListJournals(state.JournalFolder()).value(0), run, error), JournalRead::Ok);
        ASSERT_EQ(run.steps.size(), many.size());
        for (std::size_t i = 0; i < many.size(); ++i) {
            ASSERT_EQ(run.steps[i].from, many[i].from) << i;
            ASSERT_EQ(run.steps[i].to, many[i].to) << i;
            ASSERT_EQ(run.steps[i].origin, int(i));
            ASSERT_EQ(run.steps[i].temporary, many[i].temporary) << i;
            ASSERT_EQ(run.steps[i].item.inode, many[i].item.inode) << i;
        }
        EXPECT_TRUE(run.done.back());
    }

    // On a file system too small for the plan: a first plan leaves no file at all, a later one
    // leaves the journal as it was before it, marks included.
    SmallFileSystem small("128k");
    if (!small.Mounted())
        GTEST_SKIP() << "a small file system cannot be mounted here: " << small.Why();
    const QString folder = small.Path() + QStringLiteral("/nomora");
    {
        // On a 128k file system the 3000-step plan cannot fit. Plan returns -1 with the system's
        // error text, Path() stays empty, and the folder is left with no entry, hidden ones
        // included.
        CRenameJournal journal(folder);
        EXPECT_EQ(journal.Plan(many, error), -1);
        EXPECT_TRUE(error.contains(QStringLiteral("No space left on device"))) << error.toStdString();
        EXPECT_TRUE(journal.Path().isEmpty());
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());

    const std::vector<JournalStep> few(many.begin(), many.begin() + 5);
    {
        // A plan of five steps fits, and marks on steps 0 and 3 are written. The larger plan on
        // the same journal then fails, and the file read back still holds the five steps and both
        // marks.
        CRenameJournal journal(folder);
        ASSERT_EQ(journal.Plan(few, error), 0) << error.toStdString();
        journal.Done(0);
        journal.Done(3);
        EXPECT_EQ(journal.Plan(many, error), -1);
        EXPECT_TRUE(error.contains(QStringLiteral("No space left on device"))) << error.toStdString();
    }
    const QStringList journals = ListJournals(folder);
    ASSERT_EQ(journals.size(), 1);
    JournalContents run;
    ASSERT_EQ(ReadJournal(journals.first(), run, error), JournalRead::Ok) << error.toStdString();
    ASSERT_EQ(run.steps.size(), few.size());
    EXPECT_EQ(run.steps.back().from, few.back().from);
    EXPECT_EQ(run.done, (std::vector<bool>{true, false, false, true, false}));
}

// Each row cuts or pads the end of a two-step journal after both moves were made. UndoRun must not
// refuse and must take back both moves.
TEST(Journal, ATornEndIsWhatACrashLeavesAndTheRestIsUsed)
{
    struct Row {
        const char* label;
        std::function<QByteArray(QByteArray)> damage;
    } rows[] = {
        {"the last byte cut off", [](QByteArray bytes) { return bytes.left(bytes.size() - 1); }},
        {"the last mark half written", [](QByteArray bytes) { return bytes.left(bytes.size() - 7); }},
        {"blocks the write never filled", [](QByteArray bytes) { return bytes + QByteArray(4096, '\0'); }},
        {"a last record with a wrong checksum", [](QByteArray bytes) { bytes[bytes.size() - 2] ^= 0x55; return bytes; }},
    };
    for (const Row& row : rows) {
        TemporaryStateHome state;
        TempTree tree;
        tree.AddFile("a.txt", "a");
        tree.AddFile("b.txt", "b");
        Rename(Paths(tree, {"a.txt", "b.txt"}), UppercasePart());
        const QStringList journals = ListJournals(state.JournalFolder());
        ASSERT_EQ(journals.size(), 1);
        WriteBytes(journals.first(), row.damage(ReadBytes(journals.first())));

        // The mark of the second move may be gone: the item at its new name tells that it moved.
        const UndoReport report = UndoRun();
        EXPECT_EQ(report.refusal, QString()) << row.label;
        EXPECT_EQ(report.restored, 2) << row.label;
        EXPECT_EQ(TreeWithContents(tree), (QStringList{"a.txt=a", "b.txt=b"})) << row.label;
    }
}

TEST(Undo, MovesThatNeverHappenedAreNeverMade)
{
    struct Row {
        const char* label;
        QStringList items;
        QHash<QString, QString> renames;
        RunOptions options;
        std::vector<RenameAnswer> answers;
        int moved; // items the run moved before it stopped
    } rows[] = {
        // The ring e, f was journalled but never started: an undo that replayed it swapped them.
        {"stopped at a taken name between two swaps",
         {"a", "b", "c", "e", "f"},
         {{"a", "b"}, {"b", "a"}, {"c", "d"}, {"e", "f"}, {"f", "e"}},
         {},
         {{ChoiceSkipAll, QString()}},
         2},
        {"Skip All at the third confirmation of a reversal",
         {"n1", "n2", "n3", "n4", "n5", "n6"},
         {{"n1", "n6"}, {"n2", "n5"}, {"n3", "n4"}, {"n4", "n3"}, {"n5", "n2"}, {"n6", "n1"}},
         {.confirm = 1},
         {{ChoiceRename, QString()}, {ChoiceRename, QString()}, {ChoiceSkipAll, QString()}},
         2},
        {"a chain stopped halfway",
         {"n1", "n2", "n3"},
         {{"n1", "n2"}, {"n2", "n3"}, {"n3", "x"}},
         {.confirm = 1},
         {{ChoiceRename, QString()}, {ChoiceSkipAll, QString()}},
         1},
    };
    // Every row once with plain names and once with a byte that is not UTF-8 in each name.
    for (const QString& suffix : {QString(), QString(QChar(0xDCE9))}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(suffix.isEmpty() ? "plain names" : "names that are not UTF-8");
            TemporaryStateHome state;
            TempTree tree;
            // All twelve files exist in every row. So in the first row c→d meets a taken name, and
            // Skip All stops the run once a and b have swapped. In the third row only x is free,
            // so n3 moves first, and one Rename followed by Skip All leaves one item moved.
            for (const char* name : {"a", "b", "c", "d", "e", "f", "n1", "n2", "n3", "n4", "n5", "n6"})
                AddByteFile(tree.Root(), QLatin1String(name) + suffix, QByteArray("I am ") + name);
            // The snapshot lists names by their raw bytes, so an undo that altered a byte of a
            // name would fail the compare.
            const QStringList before = FilesWithContents(tree.Root());
            ScriptedInteraction answers;
            for (const RenameAnswer& answer : row.answers)
                answers.Script(answer);
            QStringList items;
            for (const QString& item : row.items)
                items << item + suffix;
            QHash<QString, QString> renames;
            // The suffix goes on both keys and values, so each rename maps a suffixed name to a
            // suffixed name.
            for (auto it = row.renames.cbegin(); it != row.renames.cend(); ++it)
                renames.insert(it.key() + suffix, it.value() + suffix);
            Rename(Paths(tree, items), MapName(renames), row.options, &answers);
            const QStringList renamed = FilesWithContents(tree.Root());
            ASSERT_NE(renamed, before) << row.label;

            // restored counts only the items the run moved, and the content snapshot catches any
            // move beyond them.
            const UndoReport report = UndoRun();
            EXPECT_EQ(report.refusal, QString()) << row.label;
            EXPECT_TRUE(report.left.empty()) << row.label;
            EXPECT_EQ(report.restored, row.moved) << row.label;
            EXPECT_EQ(FilesWithContents(tree.Root()), before) << row.label;
            // The undo of the undo makes the moves the run made, and no other.
            EXPECT_EQ(UndoRun().restored, row.moved) << row.label;
            EXPECT_EQ(FilesWithContents(tree.Root()), renamed) << row.label;
        }
    }
}

// The run moves a.txt to A.txt, then the file is moved on to kept.txt and a new A.txt is made. The
// undo finds a different item at the new name and reports it. It does not touch kept.txt, so
// neither file changes.
TEST(Undo, OnlyTheItemTheRunMovedIsTakenBack)
{
    TemporaryStateHome state;
    TempTree tree;
    tree.AddFile("a.txt", "the renamed one");
    Rename(Paths(tree, {"a.txt"}), UppercasePart());
    ASSERT_TRUE(QFile::rename(tree.Path("A.txt"), tree.Path("kept.txt")));
    tree.AddFile("A.txt", "made by the user afterwards");

    const UndoReport report = UndoRun();
    EXPECT_EQ(report.restored, 0);
    ASSERT_EQ(report.left.size(), 1u);
    EXPECT_EQ(report.left[0].path, QFile::encodeName(tree.Path("A.txt")));
    EXPECT_EQ(report.left[0].reason, QStringLiteral("another item has taken its new name since"));
    EXPECT_EQ(TreeWithContents(tree),
              (QStringList{"A.txt=made by the user afterwards", "kept.txt=the renamed one"}));
}

// UndoRun(2) undoes the second newest run, the one that renamed a.txt, while B.txt stays. That
// undo becomes run 1 with one item. A number past the three kept runs is refused, and the tree
// stays as it was.
TEST(Undo, AnyKeptRunCanBeTakenBack)
{
    TemporaryStateHome state;
    TempTree tree;
    tree.AddFile("a.txt", "a");
    tree.AddFile("b.txt", "b");
    Rename(Paths(tree, {"a.txt"}), UppercasePart());
    Rename(Paths(tree, {"b.txt"}), UppercasePart());
    ASSERT_EQ(ListKeptRuns(state.JournalFolder()).size(), 2u);

    const UndoReport older = UndoRun(2);
    EXPECT_EQ(older.restored, 1);
    EXPECT_EQ(tree.Names(), (QStringList{"B.txt", "a.txt"}));

    const std::vector<KeptRun> runs = ListKeptRuns(state.JournalFolder());
    ASSERT_EQ(runs.size(), 3u); // the undo is a run too, the newest
    EXPECT_EQ(runs[0].number, 1);
    EXPECT_EQ(runs[0].contents.ItemCount(), 1);
    EXPECT_EQ(UndoRun(4).refusal, QStringLiteral("there is no run 4; 3 runs kept (Nmr --undo --list lists them)"));
    EXPECT_EQ(tree.Names(), (QStringList{"B.txt", "a.txt"}));
}
