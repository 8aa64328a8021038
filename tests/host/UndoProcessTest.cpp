// Chains, undo and crashes through the host program Nmr itself.
#include "NmrProcess.h"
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
    // --yes runs without asking, and every file comes after "--" so a name beginning with a dash
    // is never read as an option; entryList sorts by name, so the first name gets the start
    // number.
    QStringList args{QStringLiteral("--action"), QStringLiteral("Produce sequence number list"),
                     QStringLiteral("--set"), QStringLiteral("ProduceNumberedList_start=%1").arg(start),
                     QStringLiteral("--set"), QStringLiteral("ProduceNumberedList_digits=%1").arg(digits),
                     QStringLiteral("--yes")};
    // Extra options go before "--" so that Nmr still parses them as options, as --no-undo is
    // below.
    args << extra << QStringLiteral("--");
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name))
        args << folder + u'/' + name;
    return args;
}

// Points XDG_STATE_HOME at a temporary folder for one NmrProcess, so its journals land in a folder
// the test owns and that is removed with this object.
class StateHome {
public:
    explicit StateHome(NmrProcess& nmr) { nmr.environment.insert(QStringLiteral("XDG_STATE_HOME"), home.path()); }
    QString Journals() const { return home.path() + QStringLiteral("/nomora"); }

private:
    QTemporaryDir home;
};

} // namespace

TEST(NmrUndo, RenumberingUpAndDownByOneRenamesEveryItem)
{
    // "after" pairs each name with its content, so the check catches a file that ended up under
    // another file's name.
    struct Row {
        const char* label;
        int start;
        QStringList after; // name=content
    } rows[] = {
        {"up by one", 2, {"Image_002.jpg=1", "Image_003.jpg=2", "Image_004.jpg=3"}},
        {"down by one", 0, {"Image_000.jpg=1", "Image_001.jpg=2", "Image_002.jpg=3"}},
    };
    // Each row gets its own process settings, journal folder and tree, so an undo can only take
    // back that row's run.
    for (const Row& row : rows) {
        NmrProcess nmr;
        StateHome state(nmr);
        TempTree tree;
        tree.AddFile("Image_001.jpg", "1");
        tree.AddFile("Image_002.jpg", "2");
        tree.AddFile("Image_003.jpg", "3");
        const QStringList before = Fingerprint(tree.Root());
        // With start 2, Image_001 becomes Image_002, 002 becomes 003 and 003 becomes 004, so each
        // new name but the last is the old name of another file; start 0 gives the same kind of
        // chain run the other way.
        const Outcome outcome = nmr.Run(Renumber(tree.Root(), row.start, 3));
        EXPECT_EQ(outcome.status, 0) << row.label << outcome.err.toStdString();
        EXPECT_EQ(outcome.err, QString()) << row.label;
        QStringList after;
        for (const QString& name : tree.Names())
            after << name + u'=' + QString::fromUtf8(tree.Read(name));
        EXPECT_EQ(after, row.after) << row.label;

        const Outcome undo = nmr.Run({QStringLiteral("--undo")});
        EXPECT_EQ(undo.status, 0) << row.label << undo.err.toStdString();
        // All three files were renamed, so the undo reports three items.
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
    // Taken before both runs, so the listed time of the newest run can be checked against it.
    const qint64 started = QDateTime::currentSecsSinceEpoch();
    ASSERT_EQ(nmr.Run(Renumber(tree.Path("one"), 1, 3)).status, 0);
    ASSERT_EQ(nmr.Run(Renumber(tree.Path("two"), 1, 3)).status, 0);

    // Each line is the run's time, its item count and its folder, separated by tabs; the "two" run
    // (one file) comes first, then "one" (two files).
    const Outcome list = nmr.Run({QStringLiteral("--undo"), QStringLiteral("--list")});
    EXPECT_EQ(list.status, 0);
    const QStringList lines = list.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << list.out.toStdString();
    const QStringList newest = lines[0].split(u'\t');
    ASSERT_EQ(newest.size(), 3);
    const QDateTime when = QDateTime::fromString(newest[0], QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    ASSERT_TRUE(when.isValid()) << newest[0].toStdString();
    // A minute of slack covers a slow run and the listed time's whole seconds.
    EXPECT_LE(qAbs(when.toSecsSinceEpoch() - started), 60);
    EXPECT_EQ(newest.mid(1), (QStringList{QStringLiteral("1"), tree.Path("two")}));
    EXPECT_EQ(lines[1].split(u'\t').mid(1), (QStringList{QStringLiteral("2"), tree.Path("one")}));
}

TEST(NmrUndo, RefusesWithoutAJournalUnlessToldSo)
{
    NmrProcess nmr;
    QTemporaryDir blocked;
    // A file named nomora stands where the journal folder must go, so that folder cannot be
    // created.
    QFile(blocked.filePath("nomora")).open(QIODevice::WriteOnly); // a file where the folder belongs
    nmr.environment.insert(QStringLiteral("XDG_STATE_HOME"), blocked.path());
    TempTree tree;
    tree.AddFile("x.jpg");

    // Without a journal the run stops with status 1 before any move, which the unchanged name
    // confirms.
    const Outcome refused = nmr.Run(Renumber(tree.Root(), 1, 3));
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, QStringLiteral("Nmr: cannot write the undo journal: %1/nomora: the folder cannot be "
                                          "created; nothing was renamed (--no-undo renames without it)\n")
                               .arg(blocked.path()));
    EXPECT_EQ(tree.Names(), QStringList{"x.jpg"});

    // --no-undo renames all the same but leaves no journal, so the undo that follows finds no run
    // and ends with status 2.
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
    for (int i = 1; i <= 20000; ++i)
        tree.AddFile(QStringLiteral("Image_%1.jpg").arg(i, 5, 10, QLatin1Char('0')), QByteArray::number(i));
    const QStringList before = Fingerprint(tree.Root());
    // Start 2 with five digits moves Image_00001 to Image_00002 and so on up to Image_20000 to
    // Image_20001, one chain through the whole folder.
    const QStringList args = Renumber(tree.Root(), 2, 5);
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
        while (QDir(state.Journals()).entryList(QDir::Files).size() == journals && clock.elapsed() < 60000 &&
               run.state() == QProcess::Running)
            QThread::msleep(1);
        // The 20,000 moves take a few hundred milliseconds: a kill within the first 150 lands
        // between two moves, not after the run has ended.
        QThread::msleep(random.bounded(150));
        // A run already ended after the pause counts as no kill; its undo below is still checked.
        if (run.state() == QProcess::Running) {
            ++killedWhileMoving;
            run.kill(); // SIGKILL
        }
        run.waitForFinished();
        // The chain runs from its end: the last file has moved, the first not yet.
        if (tree.Exists(QStringLiteral("Image_20001.jpg")) && tree.Exists(QStringLiteral("Image_00001.jpg")))
            ++leftHalfRenamed;

        // Each round is undone and checked before the next, so every round starts from the same
        // tree.
        const Outcome undo = nmr.Run({QStringLiteral("--undo")});
        EXPECT_EQ(undo.status, 0) << "round " << round << ": " << undo.err.toStdString();
        ASSERT_EQ(Fingerprint(tree.Root()), before) << "round " << round;
    }
    // At least one of the four kills must land while Nmr was running, and at least one must leave
    // the chain partly moved.
    EXPECT_GT(killedWhileMoving, 0);
    EXPECT_GT(leftHalfRenamed, 0) << "no kill came between two moves";
}
