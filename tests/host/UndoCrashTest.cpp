// Runs killed at any moment (SIGKILL, or their terminal closed at a confirmation) with chains and
// rings of names in every order: each time `Nmr --undo` brings every file back under its own name,
// byte for byte.
#include "support/NmrProcess.h"
#include "support/PtyProcess.h"
#include "support/TempTree.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <numeric>
#include <random>

namespace {

struct Scenario {
    const char* label;
    int folders; // the files' folders, each holding the same names
    int files;   // per folder
    bool random; // a random permutation of the names (long rings), else the names reversed (swaps)
};

// A tree whose files are renamed among each other by "Rename from file list": every new name is
// the old name of another file of the same folder.
class RenamingTree {
public:
    RenamingTree(const Scenario& scenario, quint32 seed)
    {
        QStringList names;
        for (int i = 1; i <= scenario.files; ++i)
            names << QStringLiteral("Image_%1.jpg").arg(i, 5, 10, QLatin1Char('0'));
        std::vector<int> target(static_cast<std::size_t>(scenario.files));
        std::iota(target.begin(), target.end(), 0);
        if (scenario.random)
            std::shuffle(target.begin(), target.end(), std::mt19937(seed));
        else
            std::reverse(target.begin(), target.end());
        QByteArray list;
        for (int i = 0; i < scenario.files; ++i)
            if (target[static_cast<std::size_t>(i)] != i)
                list += names[i].toUtf8() + ',' + names[target[static_cast<std::size_t>(i)]].toUtf8() + '\n';
        lists.AddFile(QStringLiteral("names.csv"), list);
        for (int folder = 0; folder < scenario.folders; ++folder)
            for (int i = 0; i < scenario.files; ++i)
                tree.AddFile(QStringLiteral("f%1/").arg(folder, 3, 10, QLatin1Char('0')) + names[i],
                             QByteArray("photo ") + QByteArray::number(folder) + '/' + QByteArray::number(i));
    }

    QStringList Args(bool yes) const
    {
        QStringList args{QStringLiteral("--action"), QStringLiteral("Rename from file list"),
                         QStringLiteral("--set"),
                         QStringLiteral("RenameFromFile_Rename from file list=") + lists.Path(QStringLiteral("names.csv")),
                         QStringLiteral("--set"), QStringLiteral("RenameFromFile_renameKind=0"),
                         QStringLiteral("--subfolders=1")};
        if (yes)
            args << QStringLiteral("--yes");
        return args << QStringLiteral("--") << tree.Root();
    }

    TempTree tree;

private:
    TempTree lists;
};

QString StateHomeOf(NmrProcess& nmr, const QTemporaryDir& home)
{
    nmr.environment.insert(QStringLiteral("XDG_STATE_HOME"), home.path());
    return home.path() + QStringLiteral("/nomora");
}

int JournalCount(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.journal")}, QDir::Files).size();
}

void ExpectUndoBringsBack(NmrProcess& nmr, const TempTree& tree, const QStringList& before, const QString& what)
{
    const Outcome undo = nmr.Run({QStringLiteral("--undo")});
    EXPECT_EQ(undo.status, 0) << what.toStdString() << ": " << undo.err.toStdString();
    EXPECT_EQ(undo.err, QString()) << what.toStdString();
    ASSERT_EQ(Fingerprint(tree.Root()), before) << what.toStdString();
}

// Kills the run at random moments after its journal is on disk, then undoes it.
void KillAtRandomMoments(const Scenario& scenario)
{
    // The seed picks the names' order and the kill moments (NMR_CRASH_SEED gives it again); the
    // moments also depend on the machine's speed, so a failing round keeps its journals to look at.
    const quint32 seed = qEnvironmentVariableIsSet("NMR_CRASH_SEED") ? qEnvironmentVariable("NMR_CRASH_SEED").toUInt()
                                                                     : QRandomGenerator::global()->generate();
    SCOPED_TRACE(::testing::Message() << "NMR_CRASH_SEED=" << seed);
    QRandomGenerator random(seed);
    RenamingTree renaming(scenario, random.generate());
    NmrProcess nmr;
    QTemporaryDir home;
    const QString journals = StateHomeOf(nmr, home);
    struct KeepOnFailure {
        QTemporaryDir& home;
        ~KeepOnFailure()
        {
            if (::testing::Test::HasFailure()) {
                home.setAutoRemove(false);
                std::fprintf(stderr, "journals kept in %s\n", qPrintable(home.path()));
            }
        }
    } keep{home};
    const QStringList before = Fingerprint(renaming.tree.Root());

    // How long the moves take on this machine: the kills land within that time.
    QElapsedTimer clock;
    clock.start();
    ASSERT_EQ(nmr.Run(renaming.Args(true)).status, 0);
    const int runMs = static_cast<int>(clock.elapsed());
    ASSERT_NE(Fingerprint(renaming.tree.Root()), before) << scenario.label;
    ExpectUndoBringsBack(nmr, renaming.tree, before, QStringLiteral("the whole run"));

    int killedHalfway = 0;
    for (int round = 0; round < 4; ++round) {
        const QString what = QStringLiteral("%1, kill %2").arg(QLatin1String(scenario.label)).arg(round);
        QProcess run;
        run.setProcessEnvironment(nmr.environment);
        const int journalsBefore = JournalCount(journals);
        run.start(QStringLiteral(NMR_HOST_BINARY), renaming.Args(true));
        ASSERT_TRUE(run.waitForStarted());
        clock.restart();
        while (JournalCount(journals) == journalsBefore && run.state() == QProcess::Running && clock.elapsed() < 60000)
            QThread::usleep(200);
        QThread::msleep(random.bounded(std::max(1, runMs / 2)));
        const bool killed = run.state() == QProcess::Running;
        if (killed)
            run.kill(); // SIGKILL
        run.waitForFinished();
        if (killed && Fingerprint(renaming.tree.Root()) != before)
            ++killedHalfway;
        ExpectUndoBringsBack(nmr, renaming.tree, before, what);
    }
    EXPECT_GT(killedHalfway, 0) << scenario.label << ": no kill came between two moves";
}

} // namespace

TEST(NmrCrash, KilledWhileSwappingTwentyThousandNamesInReverseOrder)
{
    KillAtRandomMoments({"20,000 names reversed", 1, 20000, false});
}

TEST(NmrCrash, KilledWhileRenamingTwentyThousandNamesInRandomOrder)
{
    KillAtRandomMoments({"20,000 names in random order", 1, 20000, true});
}

TEST(NmrCrash, KilledWhileRenamingInAHundredFolders)
{
    KillAtRandomMoments({"100 folders of 200 names reversed", 100, 200, false});
}

TEST(NmrCrash, TerminalClosedAtAConfirmation)
{
    // Hung up at the first question (nothing moved yet, every move journalled) and in the middle
    // of rings, where an item waits under a temporary name for the one whose name it takes.
    for (const bool randomOrder : {false, true}) {
        for (const int answered : {0, 1, 2, 5}) {
            const QString what = QStringLiteral("%1, after %2 answers").arg(randomOrder ? "random" : "reversed").arg(answered);
            RenamingTree renaming({"", 1, 2000, randomOrder}, 7 + answered);
            NmrProcess nmr;
            QTemporaryDir home;
            StateHomeOf(nmr, home);
            const QStringList before = Fingerprint(renaming.tree.Root());
            {
                PtyProcess run(QStringLiteral(NMR_HOST_BINARY), renaming.Args(false), nmr.environment);
                ASSERT_TRUE(run.Started());
                for (int prompt = 1; prompt <= answered; ++prompt) {
                    ASSERT_TRUE(run.WaitFor("Skip a[l]l, [e]dit the new name? ", prompt)) << run.Output().toStdString();
                    run.Type("r\n");
                }
                ASSERT_TRUE(run.WaitFor("Skip a[l]l, [e]dit the new name? ", answered + 1)) << run.Output().toStdString();
                run.HangUp();
                const int status = run.Wait();
                EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGHUP) << what.toStdString() << ": " << status;
            }
            if (answered >= 2)
                EXPECT_NE(Fingerprint(renaming.tree.Root()), before) << what.toStdString();
            ExpectUndoBringsBack(nmr, renaming.tree, before, what);
        }
    }
}
