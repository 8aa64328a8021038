// nmr-shell driving libNmrExt.so end to end, as a file manager does: the extension starts the real
// Nmr, which prints the call it would make (NMR_HOST_PRINT_CALL=1) or renames through a droplet run.
#include "support/NmrProcess.h"
#include "support/QtPrinters.h"
#include "support/TempTree.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <functional>
#include <unistd.h>
#include <gtest/gtest.h>

namespace {

struct ShellOutcome {
    int status = -1;
    QString err;
    QString out; // nmr-shell's and the Nmr it started
};

// nmr-shell (or another program) with the settings home and temporary folder of Nmr's tests and no screen:
// messages go to standard error.
class ShellRun {
public:
    ShellRun() : environment(nmr.environment)
    {
        // Nmr is started by nmr-shell and not waited for: the mark finds it again.
        environment.insert(QStringLiteral("NMR_TEST_SHELL_RUN"), output.path());
        environment.remove(QStringLiteral("TMPDIR"));
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }

    ShellOutcome Run(const QString& program, const QStringList& args, const QString& workingDir = QString())
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(workingDir.isEmpty() ? QDir::currentPath() : workingDir);
        // Nmr outlives nmr-shell (it is not waited for) and writes where nmr-shell did: to files,
        // not to pipes that close when nmr-shell is done.
        process.setStandardOutputFile(output.filePath(QStringLiteral("out")));
        process.setStandardErrorFile(output.filePath(QStringLiteral("err")));
        process.start(program, args);
        EXPECT_TRUE(process.waitForFinished(60000));
        ShellOutcome outcome;
        outcome.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        QFile err(output.filePath(QStringLiteral("err")));
        if (err.open(QIODevice::ReadOnly))
            outcome.err = QString::fromUtf8(err.readAll());
        return outcome;
    }

    ShellOutcome Shell(const QStringList& args, const QString& workingDir = QString())
    {
        return Run(QStringLiteral(NMR_SHELL_BINARY), args, workingDir);
    }

    // What was printed so far, once the condition holds or after a minute.
    QString OutputWhen(const std::function<bool(const QString&)>& done)
    {
        const QDeadlineTimer deadline(60000);
        QString text;
        do {
            QFile file(output.filePath(QStringLiteral("out")));
            text = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
            if (done(text))
                break;
            QThread::msleep(20);
        } while (!deadline.hasExpired());
        return text;
    }

    // A droplet run restores the user's settings after its renames: its files must stay until it
    // has ended. One still running after a minute is stopped.
    ~ShellRun()
    {
        const QDeadlineTimer deadline(60000);
        QList<pid_t> running;
        while (!(running = MarkedProcesses()).isEmpty() && !deadline.hasExpired())
            QThread::msleep(20);
        for (const pid_t pid : running)
            kill(pid, SIGKILL);
        EXPECT_TRUE(running.isEmpty()) << "a program started by the test was still running";
    }

    bool Eventually(const std::function<bool()>& condition)
    {
        const QDeadlineTimer deadline(60000);
        while (!condition()) {
            if (deadline.hasExpired())
                return false;
            QThread::msleep(20);
        }
        return true;
    }

    QString TempFolder() const { return nmr.TempFolder(); }

    // The processes carrying this run's mark in their environment.
    QList<pid_t> MarkedProcesses() const
    {
        const QByteArray mark = "NMR_TEST_SHELL_RUN=" + QFile::encodeName(output.path());
        QList<pid_t> found;
        for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            bool number = false;
            const pid_t pid = static_cast<pid_t>(entry.toInt(&number));
            QFile environ(QStringLiteral("/proc/%1/environ").arg(entry));
            if (!number || pid == getpid() || !environ.open(QIODevice::ReadOnly))
                continue;
            if (environ.readAll().split('\0').contains(mark)) {
                QFile state(QStringLiteral("/proc/%1/stat").arg(entry));
                // A zombie has ended already; its parent has gone.
                if (state.open(QIODevice::ReadOnly) && !state.readAll().contains(") Z "))
                    found << pid;
            }
        }
        return found;
    }

    NmrProcess nmr; // the settings home and temporary folder of the test
    QProcessEnvironment environment;
    QTemporaryDir output;
};

void WriteText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(text);
}

// A droplet that adds "IMG_" to names, without asking and closing when done.
void WritePrefixDroplet(const QString& path)
{
    WriteText(path, "product=A Nomora\r\n"
                    "SZ.lastSelection=Add text to beginning\r\n"
                    "DWORD.AddAtBegin_renameKind=1\r\n"
                    "SZ.AddAtBegin_add=IMG_\r\n"
                    "DWORD.files=1\r\n"
                    "DWORD.confirm=0\r\n"
                    "DWORD.quit=1\r\n");
}

} // namespace

TEST(NmrShell, MenuHandsTheSelectionToTheRenameWindow)
{
    TempTree tree; // outlives the programs the run starts on it
    ShellRun run;
    tree.AddFile(QStringLiteral("a b.txt"));
    tree.AddFile(QStringLiteral("-leading.txt"));
    tree.AddFile(QStringLiteral("sub/\"q\" $x `y`.txt"));
    run.environment.insert(QStringLiteral("NMR_HOST_PRINT_CALL"), QStringLiteral("1"));

    const ShellOutcome outcome = run.Shell({"menu", "a b.txt", "-leading.txt", tree.Path("sub/\"q\" $x `y`.txt"), tree.Path("sub")},
                                           tree.Root());
    EXPECT_EQ(outcome.status, 0) << outcome.err.toStdString();
    const QString printed = run.OutputWhen([](const QString& text) { return text.count('\n') >= 5; });
    EXPECT_EQ(printed, "HandleRename\n" + tree.Path("a b.txt") + "\n" + tree.Path("-leading.txt") + "\n" +
                           tree.Path("sub/\"q\" $x `y`.txt") + "\n" + tree.Path("sub") + "\n");
    // Nmr read the list and deleted it.
    EXPECT_TRUE(run.Eventually([&] { return QDir(run.TempFolder()).isEmpty(); }));
}

TEST(NmrShell, WithAScreenNoSelectedNameIsTakenForAQtOption)
{
    // Fault: with a display, Qt's application object took -reverse from the selection.
    TempTree tree; // outlives the programs the run starts on it
    ShellRun run;
    tree.AddFile(QStringLiteral("-reverse"));
    tree.AddFile(QStringLiteral("b.txt"));
    run.environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":0")); // drawn offscreen all the same
    run.environment.insert(QStringLiteral("NMR_HOST_PRINT_CALL"), QStringLiteral("1"));
    const ShellOutcome outcome = run.Shell({"menu", "-reverse", "b.txt"}, tree.Root());
    EXPECT_EQ(outcome.status, 0) << outcome.err.toStdString();
    EXPECT_EQ(run.OutputWhen([](const QString& text) { return text.count('\n') >= 3; }),
              "HandleRename\n" + tree.Path("-reverse") + "\n" + tree.Path("b.txt") + "\n");
}

TEST(NmrShell, DropOnADropletRenamesTheFilesOnDisk)
{
    TempTree tree; // outlives the programs the run starts on it
    ShellRun run;
    tree.AddFile(QStringLiteral("one.jpg"));
    tree.AddFile(QStringLiteral("two words.jpg"));
    tree.AddFile(QStringLiteral("left.jpg"));
    WritePrefixDroplet(tree.Path(QStringLiteral("photos.dpt")));

    const ShellOutcome outcome = run.Shell({"drop", "photos.dpt", "one.jpg", tree.Path("two words.jpg")}, tree.Root());
    EXPECT_EQ(outcome.status, 0) << outcome.err.toStdString();
    const QStringList expected{"IMG_one.jpg", "IMG_two words.jpg", "left.jpg", "photos.dpt"};
    EXPECT_TRUE(run.Eventually([&] { return tree.Names() == expected; })) << tree.Names().join('|').toStdString();
}

TEST(NmrShell, DropOfNothingOpensTheDropletForEditing)
{
    // A launcher started without files (a double click) edits its droplet.
    TempTree tree; // outlives the programs the run starts on it
    ShellRun run;
    WritePrefixDroplet(tree.Path(QStringLiteral("photos.dpt")));
    run.environment.insert(QStringLiteral("NMR_HOST_PRINT_CALL"), QStringLiteral("1"));
    const ShellOutcome outcome = run.Shell({"drop", "photos.dpt"}, tree.Root());
    EXPECT_EQ(outcome.status, 0) << outcome.err.toStdString();
    EXPECT_EQ(run.OutputWhen([](const QString& text) { return text.count('\n') >= 2; }),
              "HandleDroplet\n" + tree.Path("photos.dpt") + "\n");
}

TEST(NmrShell, RefusalsAndFailuresAreReportedAndStartNothing)
{
    TempTree tree; // outlives the programs the run starts on it
    ShellRun run;
    tree.AddFile(QStringLiteral("a.txt"));
    WritePrefixDroplet(tree.Path(QStringLiteral("photos.dpt")));
    const QString longDroplet = tree.Root() + "/" + QString(260, 'd') + ".dpt";
    const struct {
        const char* label;
        QStringList args;
        QString tmp;
        int status;
        QString message;
    } rows[] = {
        {"no temporary file can be made", {"menu", tree.Path("a.txt")}, "/proc", 0, "Error: Unable to create temporary file"},
        {"a droplet path past the limit", {"drop", longDroplet, tree.Path("a.txt")}, {}, 1,
         "Error: The droplet path is too long: " + longDroplet},
        {"nothing selected", {"menu"}, {}, 2, "Usage:"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        if (!row.tmp.isEmpty())
            run.environment.insert(QStringLiteral("TMP"), row.tmp);
        const ShellOutcome outcome = run.Shell(row.args);
        run.environment.insert(QStringLiteral("TMP"), run.TempFolder());
        EXPECT_EQ(outcome.status, row.status);
        EXPECT_TRUE(outcome.err.contains(row.message)) << outcome.err.toStdString();
        EXPECT_TRUE(QDir(run.TempFolder()).isEmpty());
    }
    EXPECT_EQ(tree.Names(), (QStringList{"a.txt", "photos.dpt"}));
}

TEST(NmrShell, LauncherTakesDropsForTheDropletThroughTheDesktop)
{
    TempTree tree; // outlives the programs the run starts on it
    ShellRun run;
    tree.AddFile(QStringLiteral("x y.txt"));
    tree.AddFile(QStringLiteral("-z.txt"));
    // Every character the launcher's Exec line reserves, in the droplet's name.
    const QString droplet = tree.Path(QStringLiteral("my \"drop\" $x `1` 100% \\.dpt"));
    WritePrefixDroplet(droplet);

    const ShellOutcome made = run.Shell({"launcher", droplet});
    ASSERT_EQ(made.status, 0) << made.err.toStdString();
    const QString launcher = tree.Path(QStringLiteral("my \"drop\" $x `1` 100% \\.desktop"));
    EXPECT_EQ(run.OutputWhen([](const QString& text) { return text.endsWith('\n'); }), launcher + "\n");
    EXPECT_EQ(QFileInfo(launcher).permissions() & (QFile::ExeOwner | QFile::ExeOther), QFile::ExeOwner | QFile::ExeOther);

    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    ASSERT_FALSE(validator.isEmpty()) << "desktop-file-validate (desktop-file-utils) is missing";
    const ShellOutcome validated = run.Run(validator, {launcher});
    EXPECT_EQ(validated.status, 0) << validated.err.toStdString() << run.OutputWhen([](const QString&) { return true; }).toStdString();

    // A file manager's drop on the launcher: the desktop starts its command with the files.
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    ASSERT_FALSE(gio.isEmpty()) << "gio (libglib2.0-bin) is missing";
    const ShellOutcome launched = run.Run(gio, {"launch", launcher, tree.Path("x y.txt"), tree.Path("-z.txt")});
    EXPECT_EQ(launched.status, 0) << launched.err.toStdString();
    const QStringList expected{"IMG_-z.txt", "IMG_x y.txt", "my \"drop\" $x `1` 100% \\.desktop", "my \"drop\" $x `1` 100% \\.dpt"};
    EXPECT_TRUE(run.Eventually([&] { return tree.Names() == expected; })) << tree.Names().join('|').toStdString();

    // A second launcher never replaces the first.
    QFile::remove(droplet + ".bak");
    const QByteArray before = [&] { QFile f(launcher); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    const ShellOutcome again = run.Shell({"launcher", droplet});
    EXPECT_EQ(again.status, 1);
    EXPECT_TRUE(again.err.contains("File exists")) << again.err.toStdString();
    QFile file(launcher);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

TEST(NmrShell, ScriptsMenuTakesTheSelectionFromTheFileManagersVariable)
{
    // Fault: Caja and Nautilus expand % codes inside the names on a script's command line, so
    // "Budget%20Q1.pdf" arrived as "Budget0Q1.pdf", another file.
    TempTree tree; // outlives the programs the run starts on it
    tree.AddFile(QStringLiteral("100% %F.txt"));
    tree.AddFile(QStringLiteral("Budget%20Q1.pdf"));
    tree.AddFile(QStringLiteral("Budget0Q1.pdf"));
    tree.AddFile(QStringLiteral("two\nlines"));
    const QString percent = tree.Path("100% %F.txt"), budget = tree.Path("Budget%20Q1.pdf");
    const struct {
        const char* label;
        const char* variable;
        QString selected; // the variable's value; null: not set
        QStringList arguments;
        QStringList handedOn; // empty: refused
    } rows[] = {
        {"names with % codes arrive as themselves", "CAJA_SCRIPT_SELECTED_FILE_PATHS", percent + "\n" + budget + "\n",
         {tree.Path("100.txt"), tree.Path("Budget0Q1.pdf")}, {percent, budget}},
        {"the last line without its line feed", "NAUTILUS_SCRIPT_SELECTED_FILE_PATHS", budget, {tree.Path("Budget0Q1.pdf")}, {budget}},
        {"a name with a line break: more lines than arguments", "NAUTILUS_SCRIPT_SELECTED_FILE_PATHS",
         budget + "\n" + tree.Path("two\nlines") + "\n", {budget, tree.Path("two\nlines")}, {}},
        {"fewer lines than arguments", "CAJA_SCRIPT_SELECTED_FILE_PATHS", budget + "\n", {budget, percent}, {}},
        {"files that are not local: the variable is empty", "NAUTILUS_SCRIPT_SELECTED_FILE_PATHS", "", {"sftp-file"}, {}},
        {"no variable at all", "NAUTILUS_SCRIPT_SELECTED_FILE_PATHS", QString(), {budget}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        ShellRun run;
        run.environment.insert(QStringLiteral("NMR_HOST_PRINT_CALL"), QStringLiteral("1"));
        run.environment.remove(QStringLiteral("CAJA_SCRIPT_SELECTED_FILE_PATHS"));
        run.environment.remove(QStringLiteral("NAUTILUS_SCRIPT_SELECTED_FILE_PATHS"));
        if (!row.selected.isNull())
            run.environment.insert(QString::fromLatin1(row.variable), row.selected);
        const ShellOutcome outcome = run.Shell(QStringList{"script", row.variable} + row.arguments, tree.Root());
        if (row.handedOn.isEmpty()) {
            EXPECT_EQ(outcome.status, 1);
            EXPECT_TRUE(outcome.err.contains("The file manager did not pass the selected names intact")) << outcome.err.toStdString();
            EXPECT_TRUE(QDir(run.TempFolder()).isEmpty()); // no list file, no Nmr
            continue;
        }
        EXPECT_EQ(outcome.status, 0) << outcome.err.toStdString();
        const qsizetype lines = row.handedOn.size() + 1;
        EXPECT_EQ(run.OutputWhen([&](const QString& text) { return text.count('\n') >= lines; }),
                  "HandleRename\n" + row.handedOn.join('\n') + "\n");
    }
}

TEST(NmrShell, ALauncherWhoseDropletIsGoneSaysSoAndOpensNoWindow)
{
    // Fault: the launcher of a moved droplet said only "No such file or directory", then a droplet
    // window opened on the window's own settings, ready to rename.
    TempTree tree; // outlives the programs the run starts on it
    ShellRun run;
    tree.AddFile(QStringLiteral("a.txt"));
    run.environment.insert(QStringLiteral("NMR_HOST_PRINT_CALL"), QStringLiteral("1"));
    const QString droplet = tree.Path(QStringLiteral("moved away.dpt"));
    for (const QStringList& files : {QStringList{tree.Path("a.txt")}, QStringList{}}) {
        const ShellOutcome outcome = run.Shell(QStringList{"drop", droplet} + files);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.err, "nmr-shell: The droplet " + droplet +
                                   " no longer exists. Move it back or make a new launcher with nmr-shell launcher.\n");
        EXPECT_TRUE(QDir(run.TempFolder()).isEmpty());
    }
    EXPECT_EQ(run.OutputWhen([](const QString&) { return true; }), QString()); // Nmr was never started
    EXPECT_EQ(tree.Names(), QStringList{"a.txt"});
}
