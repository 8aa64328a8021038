// The two moments users judge a renamer by, each figure beside its reference measured in the same
// run, as the median of several rounds on fresh files:
//   - Nmr --help, the start of a command-line run alone
//   - Nmr --action "Add text to beginning" --yes on N empty files, against Perl's rename 's/^/x_/'
//     and against the C loop below as a program of its own (process start included in both)
//   - the C loop that first writes each move's paths to a journal and syncs it, against Perl's
//     rename: the most a renamer whose undo survives a crash can reach against Perl
//   - the engine's Execute (collect to last move) on one folder, against a plain C loop of readdir
//     and renameat2(RENAME_NOREPLACE) over the same kind of folder (reference_rename.c)
//   - the window (offscreen): keystroke to updated list, and start to first preview shown
// Files live in /dev/shm (tmpfs) when it is there, else in the temporary folder.
//
// bench_speed [--rounds N] [--files N] [--window-items N,N...] [--no-window] [--no-cli] [--by-new-name]
// (--by-new-name: the window's list is ordered by its "Change to" column, sorted again each keystroke)
#include "BenchStateHome.h"
#include "BenchTiming.h"
#include "panels/framework/RenameDlg.h"
#include "actions/text/AddAtBeginningExecute.h"
#include "engine/Execute.h"
#include "platform/LargePageHeap.h"
#include "reference_rename.h"
#include "support/ScriptedInteraction.h"
#include "ui/list/FileListModel.h"
#include "ui/list/ListDlg.h"
#include "ui/window/MainDlg.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {




QString WorkRoot()
{
    return QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm") : QDir::tempPath();
}

// count empty files photo00000.jpg ... in a new folder; their names, in creation order.
std::vector<std::string> Fill(const QString& folder, int count)
{
    QDir().mkpath(folder);
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(count));
    const std::string base = QFile::encodeName(folder).toStdString() + '/';
    char name[32];
    for (int i = 0; i < count; ++i) {
        std::snprintf(name, sizeof name, "photo%05d.jpg", i);
        const int fd = ::open((base + name).c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        if (fd >= 0)
            ::close(fd);
        names.emplace_back(name);
    }
    return names;
}

// Whether every file of folder now starts with prefix, and there are count of them.
bool AllRenamed(const QString& folder, int count, const char* prefix)
{
    DIR* dir = opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return false;
    int seen = 0;
    bool good = true;
    const std::size_t length = std::strlen(prefix);
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.' && (!entry->d_name[1] || (entry->d_name[1] == '.' && !entry->d_name[2])))
            continue;
        ++seen;
        good = good && std::strncmp(entry->d_name, prefix, length) == 0 &&
               std::strncmp(entry->d_name + length, prefix, length) != 0;
    }
    closedir(dir);
    return good && seen == count;
}

// Runs program in folder with its output thrown away; milliseconds from start to exit, or -1.
double TimeProcess(const std::vector<std::string>& command, const QString& folder)
{
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const QByteArray where = QFile::encodeName(folder);
    posix_spawn_file_actions_addchdir_np(&actions, where.constData());
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = Clock::now();
    pid_t child = 0;
    const int failed = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed)
        return -1;
    int status = 0;
    waitpid(child, &status, 0);
    const double elapsed = MillisecondsSince(start);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? elapsed : -1;
}

struct Pair {
    std::vector<double> ours;
    std::vector<double> reference;
    bool ok = true;
};

std::vector<double> HelpRounds(const QString& root, int rounds)
{
    std::vector<double> times;
    const std::vector<std::string> help = {NMR_HOST_BINARY, "--help"};
    TimeProcess(help, root); // the first run meets cold caches
    for (int round = 0; round < rounds * 4; ++round)
        times.push_back(TimeProcess(help, root));
    return times;
}

struct CommandLineFigures {
    Pair perl;            // Nmr against Perl's rename
    Pair loop;            // Nmr against the C loop run as a program
    Pair journalledLoop;  // the C loop that journals first (ours) against Perl's rename
};

// The reference loop as a program in a new folder of files; its time, or -1 when it failed.
double TimeReferenceLoop(const QString& folder, int files, const std::string& journal = {})
{
    Fill(folder, files);
    std::vector<std::string> command = {NMR_REFERENCE_RENAME, QFile::encodeName(folder).toStdString(), "x_"};
    if (!journal.empty())
        command.push_back(journal);
    const double ms = TimeProcess(command, folder);
    const bool ok = ms >= 0 && AllRenamed(folder, files, "x_");
    QDir(folder).removeRecursively();
    return ok ? ms : -1;
}

// stateFolder: where Nmr's journals go, so that the loop's journal syncs on the same file system.
CommandLineFigures CommandLineRounds(const QString& root, const QString& stateFolder, int files, int rounds)
{
    CommandLineFigures figures;
    Pair& result = figures.perl;
    Pair& loopResult = figures.loop;
    const std::string journal = QFile::encodeName(stateFolder + QStringLiteral("/bench-loop.moves")).toStdString();
    for (int round = 0; round < rounds; ++round) {
        const double loopMs = TimeReferenceLoop(root + QStringLiteral("/cli-loop-%1").arg(round), files);
        loopResult.ok = loopResult.ok && loopMs >= 0;
        loopResult.reference.push_back(loopMs);
        const double journalledMs = TimeReferenceLoop(root + QStringLiteral("/cli-journalled-%1").arg(round), files, journal);
        figures.journalledLoop.ok = figures.journalledLoop.ok && journalledMs >= 0;
        figures.journalledLoop.ours.push_back(journalledMs);
        std::remove(journal.c_str());
        const QString nmrFolder = root + QStringLiteral("/cli-nmr-%1").arg(round);
        const QString perlFolder = root + QStringLiteral("/cli-perl-%1").arg(round);
        const std::vector<std::string> names = Fill(nmrFolder, files);
        Fill(perlFolder, files);
        std::vector<std::string> nmr = {NMR_HOST_BINARY, "--action", "Add text to beginning", "--set",
                                        "AddAtBegin_add=x_", "--yes", "--"};
        std::vector<std::string> perl = {"rename", "s/^/x_/"};
        nmr.insert(nmr.end(), names.begin(), names.end());
        perl.insert(perl.end(), names.begin(), names.end());
        // Alternate who goes first, so neither always meets the warmer caches.
        double nmrMs = 0, perlMs = 0;
        if (round % 2) {
            perlMs = TimeProcess(perl, perlFolder);
            nmrMs = TimeProcess(nmr, nmrFolder);
        } else {
            nmrMs = TimeProcess(nmr, nmrFolder);
            perlMs = TimeProcess(perl, perlFolder);
        }
        result.ok = result.ok && nmrMs >= 0 && perlMs >= 0 && AllRenamed(nmrFolder, files, "x_") &&
                    AllRenamed(perlFolder, files, "x_");
        result.ours.push_back(nmrMs);
        result.reference.push_back(perlMs);
        figures.journalledLoop.reference.push_back(perlMs);
        loopResult.ours.push_back(nmrMs);
        QDir(nmrFolder).removeRecursively();
        QDir(perlFolder).removeRecursively();
    }
    return figures;
}

Pair EngineRounds(const QString& root, int files, int rounds)
{
    Pair result;
    ExecuteOptions options;
    options.processFiles = 1;
    options.processFolders = 0; // the folder's contents are renamed, not the folder
    options.processSubfolders = 1;
    options.confirm = 0;
    for (int round = 0; round < rounds; ++round) {
        const QString ourFolder = root + QStringLiteral("/engine-nmr-%1").arg(round);
        const QString loopFolder = root + QStringLiteral("/engine-loop-%1").arg(round);
        Fill(ourFolder, files);
        Fill(loopFolder, files);
        const QByteArray loopPath = QFile::encodeName(loopFolder);
        auto runOurs = [&] {
            CAddAtBeginningExecute action(options, QStringLiteral("x_"));
            const auto start = Clock::now();
            action.Execute({ourFolder});
            return MillisecondsSince(start);
        };
        auto runLoop = [&] {
            const auto start = Clock::now();
            const long renamed = ReferenceRenameLoop(loopPath.constData(), "x_");
            const double elapsed = MillisecondsSince(start);
            return renamed == files ? elapsed : -1;
        };
        double ours = 0, loop = 0;
        if (round % 2) {
            loop = runLoop();
            ours = runOurs();
        } else {
            ours = runOurs();
            loop = runLoop();
        }
        result.ok = result.ok && loop >= 0 && AllRenamed(ourFolder, files, "x_") && AllRenamed(loopFolder, files, "x_");
        result.ours.push_back(ours);
        result.reference.push_back(loop);
        QDir(ourFolder).removeRecursively();
        QDir(loopFolder).removeRecursively();
    }
    return result;
}

struct WindowFigures {
    std::vector<double> start;     // construction until the first preview is shown
    std::vector<double> keystroke; // a key in "Add:" until the list shows the new names
    bool ok = true;
};

// Runs the event loop until done() holds or a minute has passed, asleep between events as a
// window's own loop is: a loop that spins would take a core from the preview it waits for. A
// timer wakes it to look again. False on time-out.
bool WaitUntil(const std::function<bool()>& done)
{
    QTimer tick;
    tick.start(5);
    const auto start = Clock::now();
    while (!done()) {
        if (MillisecondsSince(start) > 60000)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void WaitForPreview(CMainDlg& window)
{
    WaitUntil([&window] { return !window.PreviewPending(); });
}

WindowFigures WindowRounds(const QString& root, int count, int rounds, int keysPerRound, bool byNewName)
{
    WindowFigures figures;
    const QString folder = root + QStringLiteral("/window-%1").arg(count);
    const std::vector<std::string> names = Fill(folder, count);
    QStringList paths;
    paths.reserve(count);
    for (const std::string& name : names)
        paths << folder + u'/' + QString::fromStdString(name);
    const QString expectedFirst = QStringLiteral("photo00000.jpg");

    for (int round = 0; round < rounds; ++round) {
        QTemporaryDir config; // every round a first start
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        ScriptedInteraction answers;
        auto start = Clock::now();
        CMainDlg window(paths, nullptr);
        window.SetInteraction(&answers);
        window.show();
        WaitForPreview(window);
        figures.start.push_back(MillisecondsSince(start));

        window.SelectActionByName(QStringLiteral("Add text to beginning"));
        WaitForPreview(window);
        if (byNewName)
            window.ListPanel()->Model()->SetOrder(FileListModel::ByNewName, Qt::AscendingOrder);
        auto* edit = qobject_cast<QLineEdit*>(window.CurrentPanel()->Control(1000));
        QString typed;
        for (int key = 0; key < keysPerRound; ++key) {
            QTest::qWait(60); // past the panels' 50 ms suppression
            typed += u'a';
            const QString wanted = typed + expectedFirst;
            start = Clock::now();
            QTest::keyClick(edit, Qt::Key_A);
            figures.ok = WaitUntil([&] {
                return !window.PreviewPending() && window.ListPanel()->Model()->index(0, 1).data().toString() == wanted;
            }) && figures.ok;
            figures.keystroke.push_back(MillisecondsSince(start));
        }
        figures.ok = figures.ok && window.ListPanel()->Model()->index(0, 0).data().toString() == expectedFirst;
        window.reject();
    }
    QDir(folder).removeRecursively();
    return figures;
}

QString LoadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(file.readLine()).section(u' ', 0, 2);
}

void PrintRatioLine(const char* figure, double ours, const char* referenceName, double reference, double ratio,
                    const char* ratioText, const char* goal)
{
    std::printf("%-58s %9.1f ms  %-12s %9.1f ms  %5.2f %-18s goal %s\n", figure, ours, referenceName, reference,
                ratio, ratioText, goal);
}

// The figure as the reference's time over ours; false when a run went wrong.
bool PrintPair(const char* figure, const Pair& pair, const char* referenceName, const char* ratioText, const char* goal)
{
    const double ours = Median(pair.ours), reference = Median(pair.reference);
    PrintRatioLine(figure, ours, referenceName, reference, reference / ours, ratioText, goal);
    if (!pair.ok)
        std::printf("  !! a run failed or left other names than expected\n");
    return pair.ok;
}

} // namespace

int main(int argc, char** argv)
{
    // The window and the engine run here as in Nmr's own process.
    Platform::UseLargePageHeap();
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    const BenchStateHome state;
    QApplication app(argc, argv);

    int rounds = 5;
    int files = 10000;
    std::vector<int> windowItems = {10000, 100000};
    bool window = true, cli = true, byNewName = false;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == u"--rounds" && i + 1 < argc)
            rounds = std::max(1, std::atoi(argv[++i]));
        else if (arg == u"--files" && i + 1 < argc)
            files = std::max(1, std::atoi(argv[++i]));
        else if (arg == u"--window-items" && i + 1 < argc) {
            windowItems.clear();
            for (const QString& part : QString::fromLocal8Bit(argv[++i]).split(u','))
                windowItems.push_back(part.toInt());
        } else if (arg == u"--no-window")
            window = false;
        else if (arg == u"--no-cli")
            cli = false;
        else if (arg == u"--by-new-name")
            byNewName = true;
        else {
            std::fprintf(stderr, "usage: bench_speed [--rounds N] [--files N] [--window-items N,N...] "
                                 "[--no-window] [--no-cli] [--by-new-name]\n");
            return 2;
        }
    }

    const QString root = WorkRoot() + QStringLiteral("/nmr-bench-speed-%1").arg(getpid());
    QDir().mkpath(root);
    std::printf("bench_speed: %d empty files in %s, median of %d rounds; load average before: %s\n", files,
                qPrintable(WorkRoot()), rounds, qPrintable(LoadAverage()));
    bool ok = true;

    if (cli) {
        const double help = Median(HelpRounds(root, rounds));
        PrintRatioLine("Nmr --help", help, "goal", 10.0, help / 10.0, "of the goal's time", "<= 1.00");
        const CommandLineFigures figures = CommandLineRounds(root, state.Path(), files, rounds);
        ok = PrintPair("Nmr --action \"Add text to beginning\" --yes", figures.perl, "Perl rename", "x Perl's speed",
                       ">= 2.00") && ok;
        ok = PrintPair("the same, against the C loop as a program", figures.loop, "C loop", "of the loop's rate",
                       ">= 0.60") && ok;
        // What the goal against Perl leaves: a renamer that does nothing but journal and rename.
        ok = PrintPair("the C loop, journalling each move first", figures.journalledLoop, "Perl rename",
                       "x Perl's speed", "none (a ceiling)") && ok;
    }
    ok = PrintPair("rename pass: Execute on the folder, collect to last move", EngineRounds(root, files, rounds),
                   "C loop", "of the loop's rate", ">= 0.80") && ok;

    if (window) {
        const double keyGoal[] = {30, 300};
        const double startGoal[] = {60, 300};
        for (std::size_t i = 0; i < windowItems.size(); ++i) {
            const int count = windowItems[i];
            const std::size_t goalIndex = count >= 100000 ? 1 : 0;
            const WindowFigures figures = WindowRounds(root, count, rounds, 5, byNewName);
            const double key = Median(figures.keystroke), start = Median(figures.start);
            std::printf("%-58s %9.1f ms  %-12s %9.1f ms  %5.2f %-18s goal <= 1.00\n",
                        qPrintable(QStringLiteral("window: keystroke to updated list, %1 items%2")
                                       .arg(count)
                                       .arg(byNewName ? QStringLiteral(" by new name") : QString())),
                        key,
                        "goal", keyGoal[goalIndex], key / keyGoal[goalIndex], "of the goal's time");
            std::printf("%-58s %9.1f ms  %-12s %9.1f ms  %5.2f %-18s goal <= 1.00\n",
                        qPrintable(QStringLiteral("window: start to first preview shown, %1 items").arg(count)),
                        start, "goal", startGoal[goalIndex], start / startGoal[goalIndex], "of the goal's time");
            ok = ok && figures.ok;
            if (!figures.ok)
                std::printf("  !! the list did not show the expected names\n");
        }
    }
    std::printf("load average after: %s\n", qPrintable(LoadAverage()));
    QDir(root).removeRecursively();
    return ok ? 0 : 1;
}
