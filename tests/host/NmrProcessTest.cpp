// Runs the host program Nmr itself, as a user or the file manager would, on temporary folders.
#include "support/NmrProcess.h"
#include "panels/framework/Catalogue.h"
#include "panels/framework/RenameDlg.h"
#include "settings/Registry.h"
#include "support/QtPrinters.h"
#include "support/ShellListFile.h"
#include "support/TempTree.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// A failed open records a fatal failure and returns from this helper alone, so the calling test
// carries on; the file is created or truncated, and closed when the QFile goes out of scope.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// A list file as the extension leaves it: readable and writable by this user alone.
void WriteShellListFile(const QString& path, const QStringList& paths)
{
    WriteBytes(path, ShellListFile(paths));
    // Only the owner may read and write it. The tests below take a list in the temporary folder
    // with any further permission bit as an item to rename, not as a list.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace

// ---- renaming without a window ----

TEST(NmrCommandLine, DropletRunAppliesItsActionAndValues)
{
    NmrProcess nmr;
    TempTree tree;
    tree.AddFile(QStringLiteral("one.jpg"));
    tree.AddFile(QStringLiteral("two.jpg"));
    const QString droplet = tree.Path(QStringLiteral("prefix.dpt"));
    // Droplet lines are key=value with CRLF endings, and the SZ. and DWORD. prefixes mark text and
    // number values. With renameKind 1 the text goes before the whole name, so one.jpg becomes
    // IMG_one.jpg. The droplet sits in the same folder but is not an item, so its name stays.
    WriteBytes(droplet, "product=A Nomora\r\n"
                        "SZ.lastSelection=Add text to beginning\r\n"
                        "DWORD.AddAtBegin_renameKind=1\r\n"
                        "SZ.AddAtBegin_add=IMG_\r\n"
                        "DWORD.files=1\r\n");

    // Every path is absolute, so no working folder is passed to Run.
    const Outcome outcome = nmr.Run({QStringLiteral("--run"), droplet, tree.Path(QStringLiteral("one.jpg")),
                                     tree.Path(QStringLiteral("two.jpg"))});
    EXPECT_EQ(outcome.status, 0) << outcome.err.toStdString();
    EXPECT_EQ(tree.Names(), (QStringList{"IMG_one.jpg", "IMG_two.jpg", "prefix.dpt"}));
}

TEST(NmrCommandLine, ActionRunWithSetValuesAndRelativePaths)
{
    NmrProcess nmr;
    TempTree tree;
    tree.AddFile(QStringLiteral("report.txt"));
    tree.AddFile(QStringLiteral("notes.md"));
    tree.AddFile(QStringLiteral("untouched.txt"));

    // The second argument to Run is the working folder, so report.txt and ./notes.md resolve
    // inside the tree. The text goes before the extension: report.txt becomes report_v2.txt.
    // untouched.txt is not named, so it keeps its name.
    const Outcome outcome = nmr.Run({QStringLiteral("--action"), QStringLiteral("Add text to end"),
                                     QStringLiteral("--set"), QStringLiteral("AddAtEnd_add=_v2"),
                                     QStringLiteral("report.txt"), QStringLiteral("./notes.md")},
                                    tree.Root());
    // Names() lists the tree's top level sorted, which is why notes_v2.md comes before
    // report_v2.txt whatever order the items were given in.
    EXPECT_EQ(outcome.status, 0) << outcome.err.toStdString();
    EXPECT_EQ(tree.Names(), (QStringList{"notes_v2.md", "report_v2.txt", "untouched.txt"}));

    // An integer value takes a number: "Change:" set to the entire name puts the text after the extension.
    const Outcome entire = nmr.Run({QStringLiteral("--action"), QStringLiteral("Add text to end"),
                                    QStringLiteral("--set"), QStringLiteral("AddAtEnd_add=.bak"),
                                    QStringLiteral("--set"), QStringLiteral("AddAtEnd_renameKind=0"),
                                    tree.Path(QStringLiteral("untouched.txt"))});
    // This run passes an absolute path and no working folder. With renameKind 0, untouched.txt
    // becomes untouched.txt.bak.
    EXPECT_EQ(entire.status, 0) << entire.err.toStdString();
    EXPECT_TRUE(tree.Exists(QStringLiteral("untouched.txt.bak")));
}

TEST(NmrCommandLine, PreviewPrintsEveryItemAndChangesNothing)
{
    NmrProcess nmr;
    TempTree tree;
    tree.AddFile(QStringLiteral("album/b side.mp3"));
    tree.AddFile(QStringLiteral("album/A SIDE.mp3"));
    tree.AddFile(QStringLiteral("album/inner/deep.txt"));
    tree.AddFile(QStringLiteral("cover.jpg"));
    // Tree() takes in every path below the root, nested ones too, so the comparison after the run
    // catches a change at any depth.
    const QStringList before = tree.Tree();

    // --subfolders=1 lets the folder's contents, down to inner/deep.txt, become items too.
    // Uppercase touches only the stem, so deep.txt becomes DEEP.txt, while a folder name such as
    // album has no extension and becomes ALBUM whole.
    const Outcome outcome = nmr.Run({QStringLiteral("--action"), QStringLiteral("Convert to uppercase"),
                                     QStringLiteral("--preview"), QStringLiteral("--subfolders=1"),
                                     tree.Path(QStringLiteral("album")), tree.Path(QStringLiteral("cover.jpg"))});
    EXPECT_EQ(outcome.status, 0) << outcome.err.toStdString();
    // Folder contents follow their folder; an unchanged name leaves the second column empty.
    EXPECT_EQ(Lines(outcome.out), (QStringList{
                                      "album\tALBUM",
                                      "A SIDE.mp3\t",
                                      "b side.mp3\tB SIDE.mp3",
                                      "inner\tINNER",
                                      "deep.txt\tDEEP.txt",
                                      "cover.jpg\tCOVER.jpg",
                                  }));
    EXPECT_EQ(tree.Tree(), before);
}

TEST(NmrCommandLine, PreviewPrintsDetailColumnsAndHonoursTheProcessChoices)
{
    NmrProcess nmr;
    TempTree tree;
    tree.AddFile(QStringLiteral("Smith John.txt"));
    tree.AddFolder(QStringLiteral("Doe Jane"));
    // The pattern swaps two words of the stem. "Smith John" matches (\w+) (\w+), giving "John
    // Smith" plus the kept ".txt". --folders=0 drops the folder "Doe Jane" from the items, so only
    // one row is printed.
    const Outcome outcome = nmr.Run({QStringLiteral("--action"), QStringLiteral("Replace using regular expressions"),
                                     QStringLiteral("--set"), QStringLiteral("RegularExpression_pattern=(\\w+) (\\w+)"),
                                     QStringLiteral("--set"), QStringLiteral("RegularExpression_substitution=$2 $1"),
                                     QStringLiteral("--preview"), QStringLiteral("--folders=0"),
                                     tree.Path(QStringLiteral("Doe Jane")), tree.Path(QStringLiteral("Smith John.txt"))});
    EXPECT_EQ(outcome.status, 0) << outcome.err.toStdString();
    const QStringList lines = Lines(outcome.out);
    ASSERT_EQ(lines.size(), 1) << outcome.out.toStdString(); // the folder is not shown with --folders=0
    const QStringList columns = lines[0].split(QLatin1Char('\t'));
    ASSERT_GE(columns.size(), 4);
    // After the old and new names come the columns of the match groups, here $1 = Smith and $2 =
    // John. Only the first four columns are compared, because more may follow.
    EXPECT_EQ(columns.mid(0, 4), (QStringList{"Smith John.txt", "John Smith.txt", "Smith", "John"}));
}

// A row the rename would stumble on ends with a column that says why, the same words the window's
// tool tip uses.
TEST(NmrCommandLine, PreviewEndsEachConflictingRowWithWhatItWouldMeet)
{
    // The action's nine group columns (empty here) come between the new name and the mark.
    auto line = [](const QString& name, const QString& changeTo, const QString& mark = QString()) {
        // A row is the name, a tab, the new name and nine tabs, which makes 11 fields. A mark adds
        // one more tab and field. An unchanged name gives an empty second field, e.g. "s.txt"
        // followed by ten tabs.
        return name + u'\t' + changeTo + QString(9, u'\t') + (mark.isEmpty() ? QString() : u'\t' + mark);
    };
    struct Case {
        const char* label;
        QString pattern;
        QString substitution;
        QStringList lines;
    };
    // Each U+00FC takes two bytes in UTF-8, so the stem alone is 300 bytes and the new name s.txt
    // would become is 304.
    const QString longName = QString(150, QChar(0xFC)); // 300 bytes as UTF-8
    // The patterns are anchored and see only the stem, because ".txt" is kept in every new name.
    // ^a[0-9]$ matches a1 and a2, and both would become new.txt. The first meets the file already
    // on disk, the second meets the first's new name.
    const Case cases[] = {
        {"a name on disk, then the same new name again", QStringLiteral("^a[0-9]$"), QStringLiteral("new"),
         {line("a1.txt", "new.txt", "Exists"), line("a2.txt", "new.txt", "Same new name as a1.txt"),
          line("s.txt", "")}},
        {"a separator in the new name", QStringLiteral("^s$"), QStringLiteral("x/y"),
         {line("a1.txt", ""), line("a2.txt", ""), line("s.txt", "x/y.txt", "Illegal name")}},
        {"a name longer than the file system takes", QStringLiteral("^s$"), longName,
         {line("a1.txt", ""), line("a2.txt", ""), line("s.txt", longName + ".txt", "Too long")}},
    };
    NmrProcess nmr;
    TempTree tree;
    // new.txt is made on disk but never passed as an item, so it can only show up as the "Exists"
    // conflict.
    for (const char* name : {"a1.txt", "a2.txt", "s.txt", "new.txt"})
        tree.AddFile(QString::fromLatin1(name));
    const QStringList before = tree.Tree();
    // One tree serves all the rows, which relies on --preview changing nothing; the check after
    // the loop proves that.
    for (const Case& row : cases) {
        SCOPED_TRACE(row.label);
        const Outcome outcome = nmr.Run({QStringLiteral("--action"), QStringLiteral("Replace using regular expressions"),
                                         QStringLiteral("--set"), QStringLiteral("RegularExpression_pattern=") + row.pattern,
                                         QStringLiteral("--set"),
                                         QStringLiteral("RegularExpression_substitution=") + row.substitution,
                                         QStringLiteral("--preview"), tree.Path(QStringLiteral("a1.txt")),
                                         tree.Path(QStringLiteral("a2.txt")), tree.Path(QStringLiteral("s.txt"))});
        EXPECT_EQ(outcome.status, 0) << outcome.err.toStdString();
        EXPECT_EQ(Lines(outcome.out), row.lines);
    }
    EXPECT_EQ(tree.Tree(), before);
}

TEST(NmrCommandLine, DuplicateNamesFollowOnDuplicate)
{
    struct Case {
        const char* label;
        const char* option;
        int status;
        QStringList names;
        const char* errorLine; // empty: no problem reported
    } cases[] = {
        {"skip is the default", nullptr, 1, {"A.txt", "Z.txt", "a.txt"}, "a.txt -> A.txt: Duplicate file name"},
        {"skip", "--on-duplicate=skip", 1, {"A.txt", "Z.txt", "a.txt"}, "a.txt -> A.txt: Duplicate file name"},
        {"number", "--on-duplicate=number", 0, {"A.txt", "A1.txt", "Z.txt"}, ""},
        // Stopping leaves every later item alone.
        {"stop", "--on-duplicate=stop", 1, {"A.txt", "a.txt", "z.txt"}, "a.txt -> A.txt: Duplicate file name; renaming stopped"},
    };
    // Worked trace: a.txt would become A.txt, which exists. skip leaves a.txt and still renames
    // z.txt to Z.txt, exit 1. number gives A1.txt, exit 0. stop leaves both a.txt and z.txt, exit
    // 1. Names() sorts upper case first.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh process and tree per case, because each case renames files and would change the
        // next case's starting names.
        NmrProcess nmr;
        TempTree tree;
        tree.AddFile(QStringLiteral("A.txt"), "taken");
        tree.AddFile(QStringLiteral("a.txt"), "mine");
        tree.AddFile(QStringLiteral("z.txt"));
        QStringList args{QStringLiteral("--action"), QStringLiteral("Convert to uppercase")};
        if (c.option)
            args << QString::fromLatin1(c.option);
        args << tree.Path(QStringLiteral("a.txt")) << tree.Path(QStringLiteral("z.txt"));
        const Outcome outcome = nmr.Run(args);
        EXPECT_EQ(outcome.status, c.status) << outcome.err.toStdString();
        EXPECT_EQ(tree.Names(), c.names);
        // A.txt holds "taken" from the start, so its content proves that no case wrote a.txt's
        // content ("mine") over it.
        EXPECT_EQ(tree.Read(QStringLiteral("A.txt")), QByteArray("taken")); // never overwritten
        // errorLine is written relative, and tree.Path puts the tree's folder in front. The
        // expected line then reads "<tree>/a.txt -> A.txt: Duplicate file name": the old name in
        // full, the new one bare.
        if (*c.errorLine)
            EXPECT_EQ(Lines(outcome.err), QStringList{tree.Path(QString::fromLatin1(c.errorLine))});
        else
            EXPECT_TRUE(outcome.err.isEmpty()) << outcome.err.toStdString();
    }
}

TEST(NmrCommandLine, ProblemsAreOneLineNamingTheItemAndTheReason)
{
    NmrProcess nmr;
    TempTree tree;
    tree.AddFile(QStringLiteral("a.txt"));
    tree.AddFile(QStringLiteral("b.txt"));

    // "x/" puts a separator into the new name x/a.txt. That is a problem with one item, so the
    // exit status is 1, not the 2 used for bad usage.
    const Outcome illegal = nmr.Run({QStringLiteral("--action"), QStringLiteral("Add text to beginning"),
                                     QStringLiteral("--set"), QStringLiteral("AddAtBegin_add=x/"),
                                     tree.Path(QStringLiteral("a.txt"))});
    EXPECT_EQ(illegal.status, 1);
    EXPECT_EQ(Lines(illegal.err), QStringList{tree.Path(QStringLiteral("a.txt")) + " -> x/a.txt: Bad file name"});

    // 250 characters are allowed; ten more are not.
    const QString longName = QString(246, QLatin1Char('n')) + QStringLiteral(".txt");
    tree.AddFile(longName);
    const Outcome tooLong = nmr.Run({QStringLiteral("--action"), QStringLiteral("Add text to beginning"),
                                     QStringLiteral("--set"), QStringLiteral("AddAtBegin_add=0123456789"),
                                     tree.Path(longName)});
    EXPECT_EQ(tooLong.status, 1);
    EXPECT_EQ(Lines(tooLong.err),
              QStringList{tree.Path(longName) + " -> 0123456789" + longName + ": File name too long"});

    // gone.txt is never created. contains() is used because other lines may go to standard error
    // besides this one, which ends with the system's text for the error.
    const QString missing = tree.Path(QStringLiteral("gone.txt"));
    const Outcome gone = nmr.Run({QStringLiteral("--action"), QStringLiteral("Convert to uppercase"), missing});
    EXPECT_EQ(gone.status, 1);
    EXPECT_TRUE(Lines(gone.err).contains(missing + ": Cannot access: No such file or directory"))
        << gone.err.toStdString();
    // The long name and the others are left as they were, since every run here failed before
    // renaming.
    EXPECT_EQ(tree.Names(), (QStringList{"a.txt", "b.txt", longName}));
}

TEST(NmrCommandLine, BadUsageExitsWithTwoAndAMessage)
{
    NmrProcess nmr;
    TempTree tree;
    tree.AddFile(QStringLiteral("a.txt"));
    const QString item = tree.Path(QStringLiteral("a.txt"));
    const QString brokenDroplet = tree.Path(QStringLiteral("broken.dpt"));
    WriteBytes(brokenDroplet, "product=A Nomora\nSZ.lastSelection=Convert to uppercase\nthis line has no equals sign\n");
    const QString unknownActionDroplet = tree.Path(QStringLiteral("unknown.dpt"));
    WriteBytes(unknownActionDroplet, "product=A Nomora\nSZ.lastSelection=Make everything better\n");

    // Each case must exit with 2, print the given message as a whole line of standard error, and
    // leave a.txt in place. Usage problems are told apart from the status 1 of a problem with an
    // item.
    const struct {
        const char* label;
        QStringList args;
        QString message; // a line of standard error
    } cases[] = {
        {"no paths", {"--action", "Convert to uppercase"}, "Nmr: no files or folders given"},
        {"unknown action", {"--action", "Make everything better", item}, "Nmr: unknown action \"Make everything better\""},
        {"unknown option", {"--action", "Convert to uppercase", "--frobnicate", item}, "Nmr: unknown option \"--frobnicate\""},
        {"both --run and --action", {"--run", brokenDroplet, "--action", "Convert to uppercase", item},
         "Nmr: give either --run or --action, not both"},
        {"bad --on-duplicate", {"--action", "Convert to uppercase", "--on-duplicate=merge", item},
         "Nmr: --on-duplicate takes skip, number or stop, not \"merge\""},
        {"bad --files", {"--action", "Convert to uppercase", "--files=2", item}, "Nmr: --files takes =0 or =1, not \"2\""},
        {"value the action does not know", {"--action", "Add text to beginning", "--set", "Uppercase_renameKind=0", item},
         "Nmr: \"Uppercase_renameKind\" is not a value of \"Add text to beginning\"; it has: AddAtBegin_renameKind, AddAtBegin_add"},
        // The store keeps texts of up to 199 characters; a longer one would silently read as empty.
        {"text longer than the store keeps", {"--action", "Add text to beginning", "--set", "AddAtBegin_add=" + QString(200, 'x'), item},
         "Nmr: \"AddAtBegin_add\" takes at most 199 characters"},
        {"integer value given text", {"--action", "Add text to beginning", "--set", "AddAtBegin_renameKind=all", item},
         "Nmr: \"AddAtBegin_renameKind\" takes a number, not \"all\""},
        {"missing droplet", {"--run", tree.Path("none.dpt"), item},
         "Nmr: " + tree.Path("none.dpt") + ": No such file or directory"},
        {"droplet with an illegal line", {"--run", brokenDroplet, item},
         "Nmr: " + brokenDroplet + ": Illegal syntax: this line has no equals sign"},
        {"droplet naming an unknown action", {"--run", unknownActionDroplet, item},
         "Nmr: unknown action \"Make everything better\""},
        // An unknown name said only that it was unknown: the nearest names are listed.
        {"part of an action name", {"--action", "Add text", item},
         "Nmr: nearest action names: \"Add text to end\", \"Add text to beginning\""},
        {"mistyped action name", {"--action", "convert to upercase", item},
         "Nmr: nearest action names: \"Convert to uppercase\", \"Convert to lowercase\", \"Convert to title case\""},
        {"no near action name", {"--action", "Make everything better", item}, "Nmr: Nmr --list-actions lists every action"},
    };
    // One process serves all the cases, since none of them may rename anything; the check after
    // each run confirms that.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const Outcome outcome = nmr.Run(c.args);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_TRUE(Lines(outcome.err).contains(c.message)) << outcome.err.toStdString();
        EXPECT_TRUE(tree.Exists(QStringLiteral("a.txt")));
    }
}

TEST(NmrCommandLine, ADropletThatNamesNoActionIsRefused)
{
    // An empty droplet renamed everything with "Produce sequence number list", and exit 0.
    const struct {
        const char* label;
        QByteArray droplet;
    } rows[] = {
        {"empty", ""},
        {"header only", "product=A Nomora\r\n"},
        {"comments only", "product=A Nomora\r\n// made by hand\r\n"},
        {"values but no action", "product=A Nomora\r\nDWORD.files=1\r\nSZ.AddAtBegin_add=x_\r\n"},
        {"an empty action", "product=A Nomora\r\nSZ.lastSelection=\r\n"},
    };
    // Each row writes its own droplet under the same name empty.dpt, in a fresh tree. It is run by
    // the relative name, with "--" before the item, and the message names the droplet as it was
    // typed, not its full path.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        NmrProcess nmr;
        TempTree tree;
        tree.AddFile(QStringLiteral("Holiday beach.jpg"), "sand");
        tree.AddFile(QStringLiteral("empty.dpt"), row.droplet);
        const Outcome outcome = nmr.Run({QStringLiteral("--run"), QStringLiteral("empty.dpt"), QStringLiteral("--yes"),
                                         QStringLiteral("--"), QStringLiteral("Holiday beach.jpg")},
                                        tree.Root());
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(Lines(outcome.err), QStringList{"Nmr: The droplet empty.dpt holds no action."});
        EXPECT_EQ(tree.Names(), (QStringList{"Holiday beach.jpg", "empty.dpt"}));
        // The content "sand" shows the file was neither renamed nor replaced, not merely that some
        // file has its name.
        EXPECT_EQ(tree.Read(QStringLiteral("Holiday beach.jpg")), QByteArray("sand"));
    }
}

TEST(NmrCommandLine, ADropletOverItsLimitsOrNoRegularFileIsRefusedAtOnce)
{
    NmrProcess nmr;
    TempTree tree;
    tree.AddFile(QStringLiteral("a.txt"));
    // Steps are numbered lines. The loop runs from 0 to 1000 inclusive, making 1001 steps, one
    // over the limit of 1000.
    QByteArray manySteps = "product=A Nomora\r\n";
    for (int step = 0; step <= 1000; ++step)
        manySteps += QByteArray::number(step) + ".SZ.lastSelection=Convert to uppercase\r\n";
    tree.AddFile(QStringLiteral("steps.dpt"), manySteps);
    // 1024 * 1024 + 1 = 1048577 bytes of x, one byte over 1 MiB.
    tree.AddFile(QStringLiteral("value.dpt"), "product=A Nomora\r\nSZ.lastSelection=Add text to beginning\r\nSZ.AddAtBegin_add=" +
                                                  QByteArray(1024 * 1024 + 1, 'x') + "\r\n");
    const QString fifo = tree.Path(QStringLiteral("fifo.dpt"));
    // Opening a FIFO for reading blocks until a writer comes, so the run can only return at once
    // if it checks the file type before it reads. The rows share one FIFO.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const struct {
        const char* label;
        QString droplet;
        QString message; // after "Nmr: " and the droplet's path
    } rows[] = {
        // 100,000 steps took 35 s and 631 MB to preview one file.
        {"1001 steps", tree.Path("steps.dpt"), "The droplet holds more than 1000 steps, the most a droplet may hold."},
        {"a value over 1 MiB", tree.Path("value.dpt"),
         "The value \"AddAtBegin_add\" is larger than 1 MiB, the most a droplet value may hold."},
        // A FIFO waited for ever for a writer.
        {"a FIFO", fifo, "Not a regular file"},
        // A device read as an empty droplet, which ran the default action.
        {"a device", "/dev/null", "Not a regular file"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        const Outcome outcome = nmr.Run({QStringLiteral("--run"), row.droplet, QStringLiteral("--"), tree.Path(QStringLiteral("a.txt"))});
        EXPECT_EQ(outcome.status, 2);
        // The message has three parts: "Nmr: ", the droplet's path as given, and the reason. Each
        // run must print exactly that one line and leave a.txt.
        EXPECT_EQ(Lines(outcome.err), QStringList{"Nmr: " + row.droplet + ": " + row.message});
        EXPECT_TRUE(tree.Exists(QStringLiteral("a.txt")));
    }
}

TEST(NmrCommandLine, ListFileOptionWritesTheListInsteadOfRenaming)
{
    NmrProcess nmr;
    TempTree tree;
    tree.AddFile(QStringLiteral("b.txt"));
    tree.AddFile(QStringLiteral("a.txt"));
    const QString list = tree.Path(QStringLiteral("out/list.txt"));
    // The folder for the list is made before the run. The list path itself was only computed
    // above, and the list does not exist yet.
    tree.AddFolder(QStringLiteral("out"));
    const Outcome outcome = nmr.Run({QStringLiteral("--action"), QStringLiteral("Convert to uppercase"),
                                     QStringLiteral("--list-file=") + list, tree.Path(QStringLiteral("b.txt")),
                                     tree.Path(QStringLiteral("a.txt"))});
    EXPECT_EQ(outcome.status, 0) << outcome.err.toStdString();
    // The list holds the items' full paths, sorted (a.txt before b.txt though b.txt was given
    // first), each ending in CRLF. Its lines carry the old names, because nothing is renamed.
    EXPECT_EQ(tree.Read(QStringLiteral("out/list.txt")),
              (tree.Path(QStringLiteral("a.txt")) + "\r\n" + tree.Path(QStringLiteral("b.txt")) + "\r\n").toUtf8());
    EXPECT_EQ(tree.Names(), (QStringList{"a.txt", "b.txt", "out"}));
}

TEST(NmrCommandLine, ListFileNeverReplacesAnItemNorAnExistingFileUnlessForced)
{
    // Each row: OUT and the paths as typed in the tree's folder (so the messages name OUT as the
    // run resolves it), the status, and whether OUT then holds the list or its old content.
    const struct {
        const char* label;
        QStringList args; // after --action "Convert to uppercase"
        const char* out;  // relative to the tree
        int status;
        const char* error; // the line on standard error, "%1" standing for OUT's full path
    } rows[] = {
        // `--list-file *.txt` without "--": the glob's first file was taken as OUT and overwritten.
        {"an existing file that a glob made OUT", {"--list-file", "a_thesis.txt", "b.txt", "c.txt"}, "a_thesis.txt", 2,
         "Nmr: --list-file: %1 exists; --force writes the list over it"},
        {"an item given on the command line", {"--list-file=b.txt", "--", "b.txt", "c.txt"}, "b.txt", 2,
         "Nmr: --list-file: %1 is one of the items of this run; the list is not written over it"},
        {"an item spelt another way", {"--list-file=folder/../c.txt", "--", "./c.txt"}, "c.txt", 2,
         "Nmr: --list-file: %1 is one of the items of this run; the list is not written over it"},
        {"an item reached through a link", {"--list-file=link.txt", "--", "b.txt"}, "link.txt", 2,
         "Nmr: --list-file: %1 is one of the items of this run; the list is not written over it"},
        {"a file inside a folder whose contents are items", {"--list-file=folder/inner.txt", "--subfolders=1", "--", "folder"},
         "folder/inner.txt", 2, "Nmr: --list-file: %1 is one of the items of this run; the list is not written over it"},
        // --force lets an existing file go, never an item.
        {"an item, forced", {"--list-file=b.txt", "--force", "--", "b.txt"}, "b.txt", 2,
         "Nmr: --list-file: %1 is one of the items of this run; the list is not written over it"},
        {"a file inside a folder whose contents are items, forced",
         {"--list-file=folder/inner.txt", "--force", "--subfolders=1", "--", "folder"}, "folder/inner.txt", 2,
         "Nmr: --list-file: %1 is one of the items of this run; the list is not written over it"},
        {"an existing file, forced", {"--list-file=a_thesis.txt", "--force", "--", "b.txt"}, "a_thesis.txt", 0, ""},
        {"a file inside a folder whose contents are not items, forced",
         {"--list-file=folder/inner.txt", "--force", "--", "folder"}, "folder/inner.txt", 0, ""},
        {"a new file inside a folder whose contents are items", {"--list-file=folder/new.txt", "--subfolders=1", "--", "folder"},
         "folder/new.txt", 0, ""},
    };
    // Each row starts from the same fresh tree. link.txt is a symbolic link to b.txt, so writing
    // through it would change an item.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        NmrProcess nmr;
        TempTree tree;
        tree.AddFile(QStringLiteral("a_thesis.txt"), "my thesis");
        tree.AddFile(QStringLiteral("b.txt"), "b");
        tree.AddFile(QStringLiteral("c.txt"), "c");
        tree.AddFile(QStringLiteral("folder/inner.txt"), "inner");
        tree.AddLink(QStringLiteral("link.txt"), tree.Path(QStringLiteral("b.txt")));
        const QString out = QString::fromLatin1(row.out);
        const QByteArray before = tree.Read(out);
        QStringList names = tree.Tree();
        // When OUT does not exist yet, a successful run adds exactly that one path; the sort keeps
        // the expected list in the order Tree() gives.
        if (!tree.Exists(out)) {
            names << out; // the list written anew
            names.sort();
        }

        // Run's second argument makes the tree's folder the working folder, so "folder/../c.txt"
        // and "./c.txt" resolve there and name the same file.
        const Outcome outcome =
            nmr.Run(QStringList{QStringLiteral("--action"), QStringLiteral("Convert to uppercase")} + row.args, tree.Root());
        EXPECT_EQ(outcome.status, row.status) << outcome.err.toStdString();
        EXPECT_EQ(tree.Tree(), names); // the list is written instead of renaming, or nothing is
        if (row.status == 2) {
            // %1 is replaced by OUT's full path, so "folder/../c.txt" is reported as <tree>/c.txt.
            // A refused row must leave OUT's old bytes untouched.
            EXPECT_EQ(Lines(outcome.err), QStringList{QString::fromLatin1(row.error).arg(tree.Path(out))});
            EXPECT_EQ(tree.Read(out), before);
        } else {
            EXPECT_TRUE(outcome.err.isEmpty()) << outcome.err.toStdString();
            // A written list starts with the tree's own path, because it holds full paths of items
            // inside the tree.
            EXPECT_TRUE(tree.Read(out).startsWith(tree.Path(QString()).toUtf8())) << tree.Read(out).toStdString();
        }
    }
}

TEST(NmrCommandLine, ForceGoesWithListFileAndHelpTellsIt)
{
    NmrProcess nmr;
    TempTree tree;
    tree.AddFile(QStringLiteral("a.txt"));
    // --force alone is refused with exit 2 before anything is renamed, as the check of Names()
    // below shows.
    const Outcome alone = nmr.Run({QStringLiteral("--action"), QStringLiteral("Convert to uppercase"), QStringLiteral("--force"),
                                   QStringLiteral("--"), tree.Path(QStringLiteral("a.txt"))});
    EXPECT_EQ(alone.status, 2);
    EXPECT_TRUE(Lines(alone.err).contains(QStringLiteral("Nmr: --force goes with --list-file"))) << alone.err.toStdString();
    EXPECT_EQ(tree.Names(), QStringList{"a.txt"});
    // The two leading spaces and the trailing space match the option as a help entry, not as a
    // word inside another line.
    EXPECT_TRUE(nmr.Run({QStringLiteral("--help")}).out.contains(QStringLiteral("  --force ")));
}

// --help and --version answer before the run starts; after another option the run's own parser
// answers. Both say the same.
TEST(NmrCommandLine, HelpAndVersionSayTheSameWhereverTheyAreAnswered)
{
    NmrProcess nmr;
    const Outcome quick = nmr.Run({QStringLiteral("--help")});
    // --yes comes first, so --help is no longer the first argument and is answered by the run's
    // own parser.
    const Outcome parsed = nmr.Run({QStringLiteral("--yes"), QStringLiteral("--help")});
    EXPECT_EQ(quick.status, 0);
    EXPECT_EQ(parsed.status, 0);
    EXPECT_TRUE(quick.out.startsWith(QStringLiteral("Usage:"))) << quick.out.toStdString();
    EXPECT_EQ(quick.out, parsed.out);
    const Outcome version = nmr.Run({QStringLiteral("--version")});
    const Outcome versionParsed = nmr.Run({QStringLiteral("--yes"), QStringLiteral("--version")});
    // The version line is the program name, a space and the version text compiled into the test.
    EXPECT_EQ(version.out, QStringLiteral("Nmr %1\n").arg(QStringLiteral(NMR_VERSION_TEXT)));
    EXPECT_EQ(versionParsed.out, version.out);
}

TEST(NmrCommandLine, UsersSettingsAreNeverReadOrWritten)
{
    NmrProcess nmr;
    TempTree tree;
    tree.AddFile(QStringLiteral("one.txt"));
    tree.AddFile(QStringLiteral("two.txt"));
    const QString droplet = tree.Path(QStringLiteral("upper.dpt"));
    WriteBytes(droplet, "product=A Nomora\nSZ.lastSelection=Convert to uppercase\nDWORD.Uppercase_renameKind=0\n");

    // Without settings of the user's own nothing is created.
    Outcome outcome = nmr.Run({QStringLiteral("--run"), droplet, tree.Path(QStringLiteral("one.txt"))});
    EXPECT_EQ(outcome.status, 0) << outcome.err.toStdString();
    EXPECT_TRUE(QDir(nmr.ConfigHome()).isEmpty());

    // With them, they stay byte for byte as they were, and their values do not steer the run.
    {
        // The block ends the Registry object after Flush(), so the settings are on disk before the
        // fingerprint is taken.
        Registry user(QStringLiteral("A Nomora"), nmr.UserSettings());
        user.WriteString(QStringLiteral("lastSelection"), QStringLiteral("Convert to lowercase"));
        user.WriteString(QStringLiteral("AddAtBegin_add"), QStringLiteral("USER_"));
        user.WriteInt(QStringLiteral("confirm"), 1);
        user.Flush();
    }
    // The fingerprint covers the whole config folder, so a rewrite with the same values but other
    // bytes still shows as a change.
    const QStringList before = Fingerprint(nmr.ConfigHome());
    outcome = nmr.Run({QStringLiteral("--action"), QStringLiteral("Add text to beginning"),
                       QStringLiteral("--set"), QStringLiteral("AddAtBegin_add=new_"), tree.Path(QStringLiteral("two.txt"))});
    EXPECT_EQ(outcome.status, 0) << outcome.err.toStdString();
    outcome = nmr.Run({QStringLiteral("--run"), droplet, tree.Path(QStringLiteral("new_two.txt"))});
    EXPECT_EQ(outcome.status, 0) << outcome.err.toStdString();
    EXPECT_EQ(Fingerprint(nmr.ConfigHome()), before);
    // Trace: two.txt became new_two.txt, not USER_two.txt, because --set won over the user's
    // value. The droplet's uppercase with renameKind 0 then covered the whole name, giving
    // NEW_TWO.TXT and ONE.TXT; the user's lowercase choice was ignored.
    EXPECT_EQ(tree.Names(), (QStringList{"NEW_TWO.TXT", "ONE.TXT", "upper.dpt"}));
}

TEST(NmrCommandLine, HelpGoesToStandardOutput)
{
    NmrProcess nmr;
    const Outcome outcome = nmr.Run({QStringLiteral("--help")});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_TRUE(outcome.out.contains(QStringLiteral("--on-duplicate=skip|number|stop")));
}

TEST(NmrCommandLine, ListActionsPrintsEveryActionWithItsValueNames)
{
    // There was no way to learn the display names and value names but from the window.
    NmrProcess nmr;
    const Outcome outcome = nmr.Run({QStringLiteral("--list-actions")});
    EXPECT_EQ(outcome.status, 0) << outcome.err.toStdString();
    const QStringList lines = Lines(outcome.out);
    const qsizetype addText = lines.indexOf(QStringLiteral("Add text to beginning"));
    ASSERT_GE(addText, 0) << outcome.out.toStdString();
    // Each action name stands unindented, followed by its values, indented two spaces and marked
    // =NUMBER or =TEXT. The next action follows straight after the last value.
    EXPECT_EQ(lines.mid(addText, 4), (QStringList{"Add text to beginning", "  AddAtBegin_renameKind=NUMBER",
                                                  "  AddAtBegin_add=TEXT", "Add text to end"}));
    QStringList listed;
    for (const QString& line : lines)
        if (!line.startsWith(QLatin1Char(' ')))
            listed << line;
    QStringList built;
    const Catalogue catalogue;
    // The unindented lines must equal the catalogue's action names in the catalogue's own order,
    // so an action added to the catalogue shows up in the listing without a change here.
    for (const auto& panel : catalogue.Panels())
        built << panel->GetActionName();
    EXPECT_EQ(listed, built);
}

TEST(NmrCommandLine, ArgumentsAfterDoubleDashArePathsEvenWithADash)
{
    // What the README shows: "--" before a glob whose files may begin with a dash.
    NmrProcess nmr;
    TempTree tree;
    tree.AddFile(QStringLiteral("-dash.txt"));
    // "--" ends the options, so -dash.txt is an item. Uppercase touches only the stem: -dash.txt
    // becomes -DASH.txt.
    Outcome outcome = nmr.Run({QStringLiteral("--action"), QStringLiteral("Convert to uppercase"), QStringLiteral("--"),
                               QStringLiteral("-dash.txt")},
                              tree.Root());
    EXPECT_EQ(outcome.status, 0) << outcome.err.toStdString();
    EXPECT_EQ(tree.Names(), QStringList{"-DASH.txt"});

    // The window form: "--" made it a command-line run that asked for --run or --action.
    outcome = nmr.RunPrintingCall({QStringLiteral("--"), QStringLiteral("-DASH.txt")}, tree.Root());
    EXPECT_EQ(outcome.status, 0) << outcome.err.toStdString();
    EXPECT_EQ(Lines(outcome.out), (QStringList{"HandleRename", tree.Path(QStringLiteral("-DASH.txt"))}));
}

// ---- the window forms: the call Nmr makes of the library ----

TEST(NmrHost, ListFileFormReadsTheListAndDeletesIt)
{
    NmrProcess nmr;
    // The paths hold a space, non-Latin letters and a character outside the Basic Multilingual
    // Plane, which takes a surrogate pair in UTF-16.
    const QStringList paths{QStringLiteral("/srv/photos/a b.jpg"), QStringLiteral("/srv/Müsik/ü €.mp3"),
                            QStringLiteral("/srv/\U0001F600.txt")};
    // The list's shape is "nmr" followed by six characters, in the process's temporary folder and
    // readable and writable by the owner alone. Tests below show that one more letter, extra
    // permissions, a link or another owner each make it an item instead.
    const QString list = nmr.TempFolder() + QStringLiteral("/nmrA1b2C3");
    WriteShellListFile(list, paths);
    // The exact bytes of two items: FF FE, "/a" 0A 00.
    EXPECT_EQ(ShellListFile({QStringLiteral("/a")}), QByteArray("\xFF\xFE/\x00" "a\x00\x0A\x00", 8));

    const Outcome outcome = nmr.RunPrintingCall({list});
    EXPECT_EQ(outcome.status, 0) << outcome.err.toStdString();
    EXPECT_EQ(Lines(outcome.out), QStringList{"HandleRename"} + paths);
    // A list in the extension's shape is deleted once it has been read.
    EXPECT_FALSE(QFileInfo::exists(list));
}

TEST(NmrHost, DropletForms)
{
    NmrProcess nmr;
    TempTree tree;
    tree.AddFile(QStringLiteral("photos.dpt"));
    const QString list = nmr.TempFolder() + QStringLiteral("/nmrQx81ab");
    WriteShellListFile(list, {QStringLiteral("/home/u/x.txt"), QStringLiteral("/home/u/y")});

    Outcome outcome = nmr.RunPrintingCall({QStringLiteral("-droplet"), tree.Path(QStringLiteral("photos.dpt")),
                                           QStringLiteral("-file"), list});
    EXPECT_EQ(outcome.status, 0) << outcome.err.toStdString();
    EXPECT_EQ(Lines(outcome.out), (QStringList{"HandleDropletRename", tree.Path(QStringLiteral("photos.dpt")),
                                               "/home/u/x.txt", "/home/u/y"}));
    EXPECT_FALSE(QFileInfo::exists(list));

    // A relative droplet path is made absolute against the working folder. With no -file the call
    // is HandleDroplet, and it carries no items.
    outcome = nmr.RunPrintingCall({QStringLiteral("-droplet"), QStringLiteral("photos.dpt")}, tree.Root());
    EXPECT_EQ(outcome.status, 0) << outcome.err.toStdString();
    EXPECT_EQ(Lines(outcome.out), (QStringList{"HandleDroplet", tree.Path(QStringLiteral("photos.dpt"))}));
}

TEST(NmrHost, PathsGivenDirectlyAreMadeAbsolute)
{
    NmrProcess nmr;
    TempTree tree;
    tree.AddFile(QStringLiteral("a.txt"));
    tree.AddFile(QStringLiteral("sub/b.txt"));
    // "sub/../sub/b.txt" is cleaned to <tree>/sub/b.txt, not just prefixed with the working
    // folder.
    const Outcome outcome = nmr.RunPrintingCall({QStringLiteral("a.txt"), QStringLiteral("sub/../sub/b.txt")}, tree.Root());
    EXPECT_EQ(outcome.status, 0) << outcome.err.toStdString();
    EXPECT_EQ(Lines(outcome.out),
              (QStringList{"HandleRename", tree.Path(QStringLiteral("a.txt")), tree.Path(QStringLiteral("sub/b.txt"))}));
}

TEST(NmrHost, WindowFormOpensOnThePathsGivenOrOnNone)
{
    // The menu entry of the desktop starts Nmr -window with whatever files it is given.
    NmrProcess nmr;
    TempTree tree;
    tree.AddFile(QStringLiteral("a.txt"));
    Outcome outcome = nmr.RunPrintingCall({QStringLiteral("-window")});
    EXPECT_EQ(outcome.status, 0) << outcome.err.toStdString();
    EXPECT_EQ(Lines(outcome.out), QStringList{"HandleRename"});
    // Nothing at all is the same: an empty window ready for files (the usage is --help's).
    outcome = nmr.RunPrintingCall({});
    EXPECT_EQ(outcome.status, 0) << outcome.err.toStdString();
    EXPECT_EQ(Lines(outcome.out), QStringList{"HandleRename"});
    EXPECT_TRUE(outcome.err.isEmpty()) << outcome.err.toStdString();
    // Without a display nothing opens, and Nmr says why.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        nmr.environment.remove(QString::fromLatin1(name));
    outcome = nmr.Run({});
    EXPECT_EQ(outcome.status, 2);
    EXPECT_TRUE(outcome.err.startsWith(QStringLiteral("Nmr: no display to open the rename window on"))) << outcome.err.toStdString();
    outcome = nmr.RunPrintingCall({QStringLiteral("-window"), QStringLiteral("a.txt"), QStringLiteral("-window")}, tree.Root());
    EXPECT_EQ(outcome.status, 2); // a second -window is a path, and there is none of that name
    // "-window" followed only by a path that exists gives HandleRename with that path made
    // absolute.
    outcome = nmr.RunPrintingCall({QStringLiteral("-window"), QStringLiteral("a.txt")}, tree.Root());
    EXPECT_EQ(Lines(outcome.out), (QStringList{"HandleRename", tree.Path(QStringLiteral("a.txt"))}));
}

TEST(NmrHost, AFileOutsideTheTemporaryFolderIsAnItemNeverAList)
{
    // A user's own UTF-16 text file given alone must not be read as a list, nor deleted.
    NmrProcess nmr;
    TempTree tree;
    const QString own = tree.Path(QStringLiteral("nmr-notes.txt"));
    // The file holds a valid list, but it lies outside the temporary folder, so it is taken only
    // as an item to rename and stays on disk.
    WriteBytes(own, ShellListFile({QStringLiteral("/etc/passwd")}));
    const Outcome outcome = nmr.RunPrintingCall({own});
    EXPECT_EQ(outcome.status, 0) << outcome.err.toStdString();
    EXPECT_EQ(Lines(outcome.out), (QStringList{"HandleRename", own}));
    EXPECT_TRUE(QFileInfo::exists(own));
}

TEST(NmrHost, ALoneFileInTheTemporaryFolderIsAListOnlyInTheExtensionsOwnShape)
{
    // Each of these holds a valid list, yet is not what the extension leaves behind: it is an item
    // to rename, neither read nor deleted.
    NmrProcess nmr;
    // Every row's file goes into this folder. The list elsewhere is the target of the link row,
    // and it must survive each run.
    const QString folder = nmr.TempFolder() + QLatin1Char('/');
    TempTree elsewhere;
    const QString target = elsewhere.Path(QStringLiteral("list"));
    WriteShellListFile(target, {QStringLiteral("/etc/passwd")});

    struct Row {
        const char* label;
        QString name;
        QFile::Permissions permissions;
        bool link;
        bool otherOwner;
    };
    const QFile::Permissions own = QFile::ReadOwner | QFile::WriteOwner;
    std::vector<Row> rows = {
        // Fault: any nmr* file here was read as a list (a photo gave exit 2, a UTF-16 file was deleted).
        {"a name the extension never makes", QStringLiteral("nmr-photo.jpg"), own, false, false},
        {"one letter too many", QStringLiteral("nmrA1b2C3x"), own, false, false},
        {"readable by others", QStringLiteral("nmrA1b2C3"), own | QFile::ReadGroup | QFile::ReadOther, false, false},
        {"a link to a list", QStringLiteral("nmrLink01"), own, true, false},
    };
    // Only root may give a file to another owner, so this row is added only when the test runs as
    // root.
    if (geteuid() == 0)
        rows.push_back({"another user's file", QStringLiteral("nmrOthers"), own, false, true});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const QString path = folder + row.name;
        if (row.link) {
            ASSERT_TRUE(QFile::link(target, path));
        } else {
            WriteShellListFile(path, {QStringLiteral("/etc/passwd")});
            // Permissions are set after writing, because WriteShellListFile has already made the
            // file owner-only.
            QFile::setPermissions(path, row.permissions);
            if (row.otherOwner)
                ASSERT_EQ(chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
        }
        const Outcome outcome = nmr.RunPrintingCall({path});
        EXPECT_EQ(outcome.status, 0) << outcome.err.toStdString();
        EXPECT_EQ(Lines(outcome.out), (QStringList{"HandleRename", path}));
        // exists() follows the link, so isSymLink() is checked first: the link itself must remain
        // even though it points at a file outside.
        EXPECT_TRUE(QFileInfo(path).isSymLink() || QFileInfo::exists(path));
        EXPECT_TRUE(QFileInfo::exists(target));
        // Each row's file is removed, so the temporary folder holds only the next row's file when
        // it runs.
        QFile::remove(path);
    }
}

TEST(NmrHost, AListGivenWithFileIsReadButDeletedOnlyInTheExtensionsShape)
{
    // -file deleted any UTF-16 list it was given, wherever it was, read-only or not.
    NmrProcess nmr;
    TempTree tree;
    tree.AddFile(QStringLiteral("photos.dpt"));
    const QString droplet = tree.Path(QStringLiteral("photos.dpt"));
    const QStringList paths{QStringLiteral("/home/u/x.txt"), QStringLiteral("/home/u/y")};
    const QFile::Permissions own = QFile::ReadOwner | QFile::WriteOwner;
    const struct {
        const char* label;
        QString path;
        QFile::Permissions permissions;
        bool deleted;
    } rows[] = {
        {"the user's own list in a folder of theirs", tree.Path(QStringLiteral("selection.txt")), own | QFile::ReadGroup, false},
        {"a read-only list", tree.Path(QStringLiteral("nmrA1b2C3")), QFile::ReadOwner, false},
        {"the extension's name elsewhere", tree.Path(QStringLiteral("nmrA1b2C3")), own, false},
        {"the extension's name in the temporary folder, readable by others",
         nmr.TempFolder() + QStringLiteral("/nmrA1b2C3"), own | QFile::ReadOther, false},
        {"the extension's name that one letter too long", nmr.TempFolder() + QStringLiteral("/nmrA1b2C3x"), own, false},
        {"what the extension leaves", nmr.TempFolder() + QStringLiteral("/nmrA1b2C3"), own, true},
    };
    for (const auto& row : rows) {
        // Each row runs twice: with -file alone, and with -droplet D -file. That is twelve runs,
        // and the deletion rule must be the same in both forms.
        for (const bool withDroplet : {false, true}) {
            SCOPED_TRACE(std::string(row.label) + (withDroplet ? ", -droplet D -file" : ", -file"));
            // The list is written afresh each pass, since the extension-shaped row is deleted by
            // the run and every other row is removed below.
            WriteBytes(row.path, ShellListFile(paths));
            QFile::setPermissions(row.path, row.permissions);
            // The bytes written above, built again for the comparison: a list that is kept must
            // not have been changed by reading it.
            const QByteArray before = ShellListFile(paths);
            QStringList args;
            if (withDroplet)
                args << QStringLiteral("-droplet") << droplet;
            args << QStringLiteral("-file") << row.path;

            const Outcome outcome = nmr.RunPrintingCall(args);
            EXPECT_EQ(outcome.status, 0) << outcome.err.toStdString();
            EXPECT_TRUE(outcome.err.isEmpty()) << outcome.err.toStdString();
            const QStringList call = withDroplet ? QStringList{"HandleDropletRename", droplet} : QStringList{"HandleRename"};
            EXPECT_EQ(Lines(outcome.out), call + paths);
            // Only the last row is deleted: it alone sits in the temporary folder with an exact
            // name shape and owner-only permissions.
            EXPECT_EQ(QFileInfo::exists(row.path), !row.deleted);
            if (!row.deleted) {
                // Owner read and write are put back so the read-only row can be read and removed
                // like the rest.
                QFile::setPermissions(row.path, own);
                QFile kept(row.path);
                ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
                EXPECT_EQ(kept.readAll(), before);
                kept.close();
                QFile::remove(row.path);
            }
        }
    }
}

TEST(NmrHost, AListThatIsNoRegularFileIsRefusedWithoutWaiting)
{
    // A FIFO given as the list hung the host for ever, waiting for a writer.
    NmrProcess nmr;
    TempTree tree;
    tree.AddFile(QStringLiteral("photos.dpt"));
    const QString fifo = tree.Path(QStringLiteral("list.fifo"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // This FIFO has the extension's name shape in the temporary folder, yet it must still be
    // refused and not read.
    const QString fifoInTemp = nmr.TempFolder() + QStringLiteral("/nmrFifo01");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifoInTemp).constData(), 0600), 0);
    const struct {
        const char* label;
        QStringList args;
        QString list;
    } rows[] = {
        {"-file", {"-file", fifo}, fifo},
        {"-droplet D -file", {"-droplet", tree.Path("photos.dpt"), "-file", fifo}, fifo},
        {"a FIFO named like the extension's list", {"-file", fifoInTemp}, fifoInTemp},
        {"a device", {"-file", "/dev/null"}, "/dev/null"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        const Outcome outcome = nmr.RunPrintingCall(row.args);
        EXPECT_EQ(outcome.status, 2);
        // An empty standard output means no library call was made.
        EXPECT_TRUE(outcome.out.isEmpty()) << outcome.out.toStdString();
        EXPECT_TRUE(Lines(outcome.err).contains(QStringLiteral("Nmr: ") + row.list + QStringLiteral(": Not a regular file")))
            << outcome.err.toStdString();
    }
    // Refused FIFOs are not deleted, not even the one in the extension's shape.
    EXPECT_TRUE(QFileInfo::exists(fifo));
    EXPECT_TRUE(QFileInfo::exists(fifoInTemp));
}

TEST(NmrHost, BadFormsExitNonZeroWithAMessage)
{
    NmrProcess nmr;
    TempTree tree;
    // "Plain1" is six characters and the file is owner-only, so it has the list's shape and is
    // read as a list, then refused for lacking a byte-order mark.
    const QString notAList = nmr.TempFolder() + QStringLiteral("/nmrPlain1");
    WriteBytes(notAList, "/a/b\n");
    QFile::setPermissions(notAList, QFile::ReadOwner | QFile::WriteOwner);
    const QString oddList = nmr.TempFolder() + QStringLiteral("/nmrOdd");
    WriteBytes(oddList, QByteArray("\xFF\xFE/\x00" "a", 5));
    const QString missingList = nmr.TempFolder() + QStringLiteral("/nmrMissing");
    const QString nulList = nmr.TempFolder() + QStringLiteral("/nmrNul");
    // The explicit length keeps the bytes after the first NUL; the case's label says what this
    // list holds.
    WriteBytes(nulList, QByteArray("\xFF\xFE/\x00" "a\x00\x00\x00" "b\x00\x0A\x00", 12));

    const struct {
        const char* label;
        QStringList args;
        QString message;
    } cases[] = {
        {"unknown option", {"-rename"}, "Nmr: unknown option \"-rename\""},
        {"-droplet without a droplet", {"-droplet"}, "Nmr: -droplet needs a droplet file"},
        {"-droplet with a stray argument", {"-droplet", "x.dpt", "extra"}, "Nmr: expected -droplet DROPLET -file LISTFILE"},
        {"unreadable list file", {"-droplet", "x.dpt", "-file", missingList},
         "Nmr: " + missingList + ": No such file or directory"},
        {"list without byte-order mark", {notAList}, "Nmr: " + notAList + ": not a list of paths (UTF-16LE with byte-order mark)"},
        {"list of odd length", {"-file", oddList}, "Nmr: " + oddList + ": not a list of paths (UTF-16LE with byte-order mark)"},
        // "/a<NUL>b" was handed on, and the system would have acted on "/a".
        {"list with a NUL in a path", {"-file", nulList}, "Nmr: " + nulList + ": a path in the list holds a NUL character"},
        {"path that does not exist", {tree.Path("nothing here")}, "Nmr: " + tree.Path("nothing here") + ": No such file or directory"},
    };
    // Every case must exit 2, make no call and print the usage on standard error together with its
    // own line.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const Outcome outcome = nmr.RunPrintingCall(c.args);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_TRUE(outcome.out.isEmpty()) << outcome.out.toStdString(); // no call was made
        EXPECT_TRUE(outcome.err.contains(QStringLiteral("Usage:")));
        if (!c.message.isEmpty())
            EXPECT_TRUE(Lines(outcome.err).contains(c.message)) << outcome.err.toStdString();
    }
    // A file refused as a list is not deleted, though its name and permissions match the
    // extension's shape.
    EXPECT_TRUE(QFileInfo::exists(notAList)); // a file that is no list is left alone
}
