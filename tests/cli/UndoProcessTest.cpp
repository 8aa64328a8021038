// Chains, undo and crashes through the host program Nmr itself.
#include "support/NmrProcess.h"
#include "support/PtyProcess.h"
#include "support/SmallFileSystem.h"
#include "support/TempTree.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Numbers the files of folder from start: "Image_" and digits digits, in name order.
QStringList Renumber(const QString& folder, int start, int digits, const QStringList& extra = {})
{
    // --yes runs without questions, and the "--" that follows ends the options, so no path after
    // it is read as one.
    QStringList args{QStringLiteral("--action"), QStringLiteral("Produce sequence number list"),
                     QStringLiteral("--set"), QStringLiteral("ProduceNumberedList_start=%1").arg(start),
                     QStringLiteral("--set"), QStringLiteral("ProduceNumberedList_digits=%1").arg(digits),
                     QStringLiteral("--yes")};
    // Extra options go in before "--" so they are still parsed as options.
    args << extra << QStringLiteral("--");
    // Files are taken in name order, so with zero-padded names the new numbers keep the existing
    // order.
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name))
        args << folder + u'/' + name;
    return args;
}

// Points the given process's XDG_STATE_HOME at a temporary folder. The undo journals land in its
// "nomora" subfolder, which Journals() names.
class StateHome {
public:
    // The folder is deleted with this object, so it must outlive every run that uses the
    // NmrProcess.
    explicit StateHome(NmrProcess& nmr) { nmr.environment.insert(QStringLiteral("XDG_STATE_HOME"), home.path()); }
    QString Journals() const { return home.path() + QStringLiteral("/nomora"); }

private:
    QTemporaryDir home;
};

} // namespace

TEST(NmrUndo, RenumberingUpAndDownByOneRenamesEveryItem)
{
    struct Row {
        const char* label;
        int start;
        QStringList after; // name=content
    } rows[] = {
        {"up by one", 2, {"Image_002.jpg=1", "Image_003.jpg=2", "Image_004.jpg=3"}},
        {"down by one", 0, {"Image_000.jpg=1", "Image_001.jpg=2", "Image_002.jpg=3"}},
    };
    // Traced for "up by one": 001 goes to 002, 002 to 003 and 003 to 004. Each target is still
    // held by the next file when the run starts, and the expected contents show that each file
    // kept its own bytes.
    for (const Row& row : rows) {
        NmrProcess nmr;
        StateHome state(nmr);
        TempTree tree;
        tree.AddFile("Image_001.jpg", "1");
        tree.AddFile("Image_002.jpg", "2");
        tree.AddFile("Image_003.jpg", "3");
        // The fingerprint taken before the run is compared after the undo to check that the tree
        // is back as it was.
        const QStringList before = Fingerprint(tree.Root());
        const Outcome outcome = nmr.Run(Renumber(tree.Root(), row.start, 3));
        EXPECT_EQ(outcome.status, 0) << row.label << outcome.err.toStdString();
        EXPECT_EQ(outcome.err, QString()) << row.label;
        QStringList after;
        for (const QString& name : tree.Names())
            after << name + u'=' + QString::fromUtf8(tree.Read(name));
        EXPECT_EQ(after, row.after) << row.label;

        // --undo without a number takes back the newest run, and the message counts its items: all
        // three here.
        const Outcome undo = nmr.Run({QStringLiteral("--undo")});
        EXPECT_EQ(undo.status, 0) << row.label << undo.err.toStdString();
        EXPECT_EQ(undo.out, QStringLiteral("3 items taken back\n")) << row.label;
        EXPECT_EQ(Fingerprint(tree.Root()), before) << row.label;
    }
}

TEST(NmrUndo, ListsTheRunsNewestFirst)
{
    NmrProcess nmr;
    StateHome state(nmr);
    TempTree tree;
    tree.AddFile("one/a.jpg");
    tree.AddFile("one/b.jpg");
    tree.AddFile("two/c.jpg");
    // The time is taken before the runs, so the listed time of the newest run can be checked to
    // lie within a minute of it.
    const qint64 started = QDateTime::currentSecsSinceEpoch();
    ASSERT_EQ(nmr.Run(Renumber(tree.Path("one"), 1, 3)).status, 0);
    ASSERT_EQ(nmr.Run(Renumber(tree.Path("two"), 1, 3)).status, 0);

    const Outcome list = nmr.Run({QStringLiteral("--undo"), QStringLiteral("--list")});
    EXPECT_EQ(list.status, 0);
    const QStringList lines = list.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << list.out.toStdString();
    // A list line has four tab-separated fields: the run's number (1 for the newest), its time,
    // its item count and its folder.
    const QStringList newest = lines[0].split(u'\t');
    ASSERT_EQ(newest.size(), 4);
    EXPECT_EQ(newest[0], QStringLiteral("1"));
    const QDateTime when = QDateTime::fromString(newest[1], QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    ASSERT_TRUE(when.isValid()) << newest[1].toStdString();
    EXPECT_LE(qAbs(when.toSecsSinceEpoch() - started), 60);
    EXPECT_EQ(newest.mid(2), (QStringList{QStringLiteral("1"), tree.Path("two")}));
    const QStringList older = lines[1].split(u'\t');
    EXPECT_EQ(older.value(0), QStringLiteral("2"));
    EXPECT_EQ(older.mid(2), (QStringList{QStringLiteral("2"), tree.Path("one")}));
}

TEST(NmrUndo, RefusesWithoutAJournalUnlessToldSo)
{
    NmrProcess nmr;
    QTemporaryDir blocked;
    // A plain file named "nomora" stands where the journal folder would go, so creating that
    // folder fails.
    QFile(blocked.filePath("nomora")).open(QIODevice::WriteOnly); // a file where the folder belongs
    nmr.environment.insert(QStringLiteral("XDG_STATE_HOME"), blocked.path());
    TempTree tree;
    tree.AddFile("x.jpg");

    const Outcome refused = nmr.Run(Renumber(tree.Root(), 1, 3));
    // Without a journal the run refuses with status 1 and renames nothing.
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, QStringLiteral("Nmr: cannot write the undo journal: %1/nomora: the folder cannot be "
                                          "created; nothing was renamed (--no-undo renames without it)\n")
                               .arg(blocked.path()));
    EXPECT_EQ(tree.Names(), QStringList{"x.jpg"});

    // --no-undo renames anyway. Such a run leaves nothing to undo, so the undo that follows ends
    // with status 2.
    const Outcome unjournalled = nmr.Run(Renumber(tree.Root(), 1, 3, {QStringLiteral("--no-undo")}));
    EXPECT_EQ(unjournalled.status, 0) << unjournalled.err.toStdString();
    EXPECT_EQ(tree.Names(), QStringList{"Image_001.jpg"});

    const Outcome undo = nmr.Run({QStringLiteral("--undo")});
    EXPECT_EQ(undo.status, 2);
    EXPECT_TRUE(undo.err.startsWith(QStringLiteral("Nmr: cannot undo: there is no run to undo"))) << undo.err.toStdString();
}

TEST(NmrUndo, AKilledRunIsTakenBackWhole)
{
    // 20,000 files renumbered up by one: one chain as long as the folder, killed at random points
    // while it moves; each time the undo brings back every name and every byte.
    NmrProcess nmr;
    StateHome state(nmr);
    TempTree tree;
    // Names are zero-padded to five digits, so renumbering from 2 moves each file up by one, and
    // the last becomes Image_20001.jpg.
    for (int i = 1; i <= 20000; ++i)
        tree.AddFile(QStringLiteral("Image_%1.jpg").arg(i, 5, 10, QLatin1Char('0')), QByteArray::number(i));
    const QStringList before = Fingerprint(tree.Root());
    const QStringList args = Renumber(tree.Root(), 2, 5);
    // Seeded from the global generator, so each test run kills the process at other moments.
    QRandomGenerator random(QRandomGenerator::global()->generate());

    int killedWhileMoving = 0;
    int leftHalfRenamed = 0;
    for (int round = 0; round < 4; ++round) {
        QProcess run;
        run.setProcessEnvironment(nmr.environment);
        run.start(QStringLiteral(NMR_HOST_BINARY), args);
        ASSERT_TRUE(run.waitForStarted());
        // The journal appears just before the first move; the kill comes somewhere after it.
        const int journals = QDir(state.Journals()).entryList(QDir::Files).size();
        QElapsedTimer clock;
        clock.start();
        // Waits until a new journal appears, the process ends, or 60 seconds pass.
        while (QDir(state.Journals()).entryList(QDir::Files).size() == journals && clock.elapsed() < 60000 &&
               run.state() == QProcess::Running)
            QThread::msleep(1);
        // The 20,000 moves take a few hundred milliseconds: a kill within the first 150 lands
        // between two moves, not after the run has ended.
        QThread::msleep(random.bounded(150));
        // If the run has already finished, no kill is sent, and the round checks the undo of a
        // complete run instead.
        if (run.state() == QProcess::Running) {
            ++killedWhileMoving;
            run.kill(); // SIGKILL
        }
        run.waitForFinished();
        // The chain runs from its end: the last file has moved, the first not yet.
        if (tree.Exists(QStringLiteral("Image_20001.jpg")) && tree.Exists(QStringLiteral("Image_00001.jpg")))
            ++leftHalfRenamed;

        const Outcome undo = nmr.Run({QStringLiteral("--undo")});
        EXPECT_EQ(undo.status, 0) << "round " << round << ": " << undo.err.toStdString();
        // ASSERT ends the test here, since the next round would start from a wrong tree.
        ASSERT_EQ(Fingerprint(tree.Root()), before) << "round " << round;
    }
    EXPECT_GT(killedWhileMoving, 0);
    EXPECT_GT(leftHalfRenamed, 0) << "no kill came between two moves";
}

TEST(NmrUndo, AStopBetweenSwapsLeavesTheUntouchedSwapAlone)
{
    // a and b swap, c cannot take d (kept), the run stops there; e and f never moved.
    NmrProcess nmr;
    StateHome state(nmr);
    TempTree tree;
    for (const char* name : {"a", "b", "c", "d", "e", "f"})
        tree.AddFile(name, QByteArray("I am ") + name);
    // The rows swap a and b, send c onto d, which exists and is not passed, and swap e and f.
    tree.AddFile("list.csv", "a,b\nb,a\nc,d\ne,f\nf,e\n");
    const QStringList before = Fingerprint(tree.Root());
    // With --on-duplicate=stop, c meeting d ends the run with status 1 after the a-b swap and
    // before e and f.
    const Outcome run = nmr.Run({QStringLiteral("--action"), QStringLiteral("Rename from file list"),
                                 QStringLiteral("--set"), QStringLiteral("RenameFromFile_Rename from file list=") + tree.Path("list.csv"),
                                 QStringLiteral("--set"), QStringLiteral("RenameFromFile_renameKind=0"),
                                 QStringLiteral("--on-duplicate=stop"), QStringLiteral("--yes"), QStringLiteral("--"),
                                 tree.Path("a"), tree.Path("b"), tree.Path("c"), tree.Path("e"), tree.Path("f")});
    EXPECT_EQ(run.status, 1) << run.err.toStdString();
    EXPECT_EQ(tree.Read("a"), "I am b");
    EXPECT_EQ(tree.Read("e"), "I am e");

    const Outcome undo = nmr.Run({QStringLiteral("--undo")});
    EXPECT_EQ(undo.status, 0) << undo.err.toStdString();
    // The two items taken back are the halves of the a-b swap. c, e and f never moved.
    EXPECT_EQ(undo.out, QStringLiteral("2 items taken back\n"));
    EXPECT_EQ(Fingerprint(tree.Root()), before);
}

TEST(NmrUndo, AnOlderInterruptedRunIsListedAndTakenBackByItsNumber)
{
    NmrProcess nmr;
    StateHome state(nmr);
    TempTree tree;
    tree.AddFile("swap/a.txt", "a");
    tree.AddFile("swap/b.txt", "b");
    tree.AddFile("other/c.txt", "c");
    tree.AddFile("list.csv", "a,b\nb,a\n");
    const QStringList before = Fingerprint(tree.Root());
    {
        // Killed while the second item of the swap is asked about: the first waits under a
        // temporary name.
        PtyProcess run(QStringLiteral(NMR_HOST_BINARY),
                       {QStringLiteral("--action"), QStringLiteral("Rename from file list"), QStringLiteral("--set"),
                        QStringLiteral("RenameFromFile_Rename from file list=") + tree.Path("list.csv"),
                        QStringLiteral("--"), tree.Path("swap/a.txt"), tree.Path("swap/b.txt")},
                       nmr.environment);
        ASSERT_TRUE(run.WaitFor("[e]dit the new name? ", 1)) << run.Output().toStdString();
        run.Type("r\n");
        ASSERT_TRUE(run.WaitFor("[e]dit the new name? ", 2)) << run.Output().toStdString();
        run.Kill();
        run.Wait();
    }
    // The one item that moved waits under a hidden name containing ".nmr-swap-".
    ASSERT_EQ(QDir(tree.Path("swap")).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".nmr-swap-")).size(), 1);
    // A later complete run pushes the killed run down to number 2 in the list.
    ASSERT_EQ(nmr.Run({QStringLiteral("--action"), QStringLiteral("Convert to uppercase"), QStringLiteral("--yes"),
                       QStringLiteral("--"), tree.Path("other/c.txt")}).status, 0);

    const Outcome list = nmr.Run({QStringLiteral("--undo"), QStringLiteral("--list")});
    const QStringList lines = list.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << list.out.toStdString();
    EXPECT_EQ(lines[0].split(u'\t').value(0), QStringLiteral("1"));
    // A finished run's line has four fields. The interrupted one adds a fifth, "interrupted".
    EXPECT_EQ(lines[0].split(u'\t').size(), 4) << lines[0].toStdString();
    EXPECT_EQ(lines[1].split(u'\t').value(0), QStringLiteral("2"));
    // One item moved, to a temporary name, where it still is.
    EXPECT_EQ(lines[1].split(u'\t').mid(2), (QStringList{QStringLiteral("1"), tree.Path("swap"), QStringLiteral("interrupted")}));

    // --undo with a number takes back only that run. C.txt keeping its upper-case name shows that
    // the newer run was left alone.
    const Outcome undo = nmr.Run({QStringLiteral("--undo"), QStringLiteral("2")});
    EXPECT_EQ(undo.status, 0) << undo.err.toStdString();
    EXPECT_EQ(undo.out, QStringLiteral("1 item taken back\n"));
    EXPECT_EQ(tree.Read("swap/a.txt"), "a");
    EXPECT_EQ(tree.Read("swap/b.txt"), "b");
    EXPECT_EQ(tree.Read("other/C.txt"), "c");
    // A number that names no run ends with status 2.
    EXPECT_EQ(nmr.Run({QStringLiteral("--undo"), QStringLiteral("9")}).status, 2);
    // The same number now names a different run, so numbers refer to the list as it stands at each
    // call.
    ASSERT_EQ(nmr.Run({QStringLiteral("--undo"), QStringLiteral("2")}).status, 0); // the run of c.txt
    EXPECT_EQ(Fingerprint(tree.Root()), before);
}

TEST(NmrUndo, AFullDiskStopsTheRunAndWhatMovedComesBack)
{
    // The journal's folder on a small file system of its own, filled up once the run has begun.
    SmallFileSystem home("16m");
    // Skips rather than fails where a small file system cannot be mounted.
    if (!home.Mounted())
        GTEST_SKIP() << "a small file system cannot be mounted here: " << home.Why();

    NmrProcess nmr;
    nmr.environment.insert(QStringLiteral("XDG_STATE_HOME"), home.Path());
    const QString journals = home.Path() + QStringLiteral("/nomora");
    TempTree tree;
    for (int i = 1; i <= 20000; ++i)
        tree.AddFile(QStringLiteral("Image_%1.jpg").arg(i, 5, 10, QLatin1Char('0')), QByteArray::number(i));
    const QStringList before = Fingerprint(tree.Root());

    Outcome stopped;
    // Up to three attempts. A run that finishes before the disk fills exits with 0 and is undone,
    // so the next attempt starts from the same tree.
    for (int attempt = 0; attempt < 3 && stopped.status != 1; ++attempt) {
        QProcess run;
        run.setProcessEnvironment(nmr.environment);
        run.start(QStringLiteral(NMR_HOST_BINARY), Renumber(tree.Root(), 2, 5));
        ASSERT_TRUE(run.waitForStarted());
        QElapsedTimer clock;
        clock.start();
        // Polls every 200 microseconds for the first journal file, so the filling starts right
        // after the run begins moving.
        while (QDir(journals).entryList({QStringLiteral("*.journal")}, QDir::Files).isEmpty() &&
               run.state() == QProcess::Running && clock.elapsed() < 60000)
            QThread::usleep(200);
        {
            QFile filler(home.Path() + QStringLiteral("/filler"));
            ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
            // Writes 64 KiB blocks until a write or flush falls short, that is, until the file
            // system is full. The file is closed at the end of the block.
            const QByteArray block(64 * 1024, 'x');
            while (filler.write(block) == block.size() && filler.flush()) {
            }
        }
        run.waitForFinished(120000);
        stopped.status = run.exitCode();
        stopped.err = QString::fromUtf8(run.readAllStandardError());
        // Frees the space again before any undo is run on this file system.
        QFile::remove(home.Path() + QStringLiteral("/filler"));
        if (stopped.status != 1) { // the run was through before the disk filled: once more
            ASSERT_EQ(nmr.Run({QStringLiteral("--undo")}).status, 0);
            ASSERT_EQ(Fingerprint(tree.Root()), before);
        }
    }
    ASSERT_EQ(stopped.status, 1) << stopped.err.toStdString();
    EXPECT_TRUE(stopped.err.contains(QStringLiteral(": Cannot write the undo journal: No space left on device")))
        << stopped.err.toStdString();
    // In the renumbering chain Image_00001 moves last, so its presence shows the run stopped once
    // the journal could no longer be written.
    EXPECT_TRUE(tree.Exists(QStringLiteral("Image_00001.jpg"))) << "the run went on after the disk was full";

    const Outcome undo = nmr.Run({QStringLiteral("--undo")});
    EXPECT_EQ(undo.status, 0) << undo.err.toStdString();
    EXPECT_EQ(Fingerprint(tree.Root()), before);
}

TEST(NmrUndo, NamesInItsOutputCannotDriveTheTerminal)
{
    NmrProcess nmr;
    StateHome state(nmr);
    TempTree tree;
    // The folder name holds control characters and a newline.
    const QString folder = QStringLiteral("red\x1b[31m\nfolder");
    tree.AddFile(folder + QStringLiteral("/a.txt"));
    ASSERT_EQ(nmr.Run({QStringLiteral("--action"), QStringLiteral("Convert to uppercase"), QStringLiteral("--yes"),
                       QStringLiteral("--"), tree.Path(folder + QStringLiteral("/a.txt"))}).status, 0);
    const QString shown = tree.Path(QStringLiteral("red\\x1B[31m\\nfolder"));

    const Outcome list = nmr.Run({QStringLiteral("--undo"), QStringLiteral("--list")});
    EXPECT_TRUE(list.out.endsWith(QStringLiteral("\t1\t") + shown + u'\n')) << list.out.toStdString();
    // A single newline in the whole list shows that the newline inside the folder name was printed
    // escaped.
    EXPECT_EQ(list.out.count(u'\n'), 1);

    // With the renamed file deleted, the undo has nothing to move back. It ends with status 1 and
    // names the path escaped.
    ASSERT_TRUE(QFile::remove(tree.Path(folder + QStringLiteral("/A.txt"))));
    const Outcome undo = nmr.Run({QStringLiteral("--undo")});
    EXPECT_EQ(undo.status, 1);
    EXPECT_EQ(undo.err, QStringLiteral("Nmr: not taken back: ") + shown +
                            QStringLiteral("/A.txt: it is no longer there under its new name (deleted or renamed since)\n"));
}
