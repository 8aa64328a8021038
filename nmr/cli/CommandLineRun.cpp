#include "cli/CommandLineRun.h"

#include "actions/framework/SettingsCatalogue.h"
#include "actions/framework/ChainRunner.h"
#include "actions/framework/ActionSettings.h"
#include "settings/StringTable.h"
#include "cli/CommandLineOptions.h"
#include "cli/NearestNames.h"
#include "cli/StreamErrorReporter.h"
#include "cli/TerminalInteraction.h"
#include "engine/Execute.h"
#include "engine/PreviewConflicts.h"
#include "engine/PreviewRows.h"
#include "engine/RenameJournal.h"
#include "engine/UndoRun.h"
#include "metadata/ExifToolBridge.h"
#include "platform/Attributes.h"
#include "platform/FileNames.h"
#include "platform/Random.h"
#include "platform/TerminalText.h"
#include "settings/Droplet.h"
#include "settings/Registry.h"
#include "settings/SettingsDatabase.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <QTextStream>
#include <sys/stat.h>

namespace {

constexpr qsizetype kLongestText = 199;

// One printed line per item the window's list would show, folder contents after their folder. A
// row the rename would stumble on ends with one more column that says why. Every column goes
// through TerminalText: a name holding a tab or line break must not add a column or a row.
void PrintPreview(const DescriptorList& list, int files, int folders, QTextStream& out)
{
    const PreviewConflicts conflicts = FindPreviewConflicts(list, files != 0, folders != 0);
    ForEachPreviewRow(list, files != 0, folders != 0, [&out, &conflicts](const PreviewRow& row) {
        out << Platform::TerminalText(row.name) << '\t' << Platform::TerminalText(row.changeTo);
        for (const QString& value : row.details)
            out << '\t' << Platform::TerminalText(value);
        if (const QString mark = PreviewMark(conflicts, row.item, row.changeTo); !mark.isEmpty())
            out << '\t' << Platform::TerminalText(mark);
        out << '\n';
        return true;
    });
}

// One problem, one line on standard error: the names and values it quotes cannot drive the terminal.
void PrintProblem(QTextStream& err, const QString& text)
{
    err << "Nmr: " << Platform::TerminalText(text) << '\n';
}

// Where a path leads: links and ".." resolved as far as the path exists.
QString ResolvedPath(const QString& path)
{
    if (const QString canonical = Platform::CanonicalPath(path); !canonical.isEmpty())
        return canonical;
    const qsizetype slash = path.lastIndexOf(u'/');
    const QString folder = Platform::CanonicalPath(slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : path.left(slash));
    return folder.isEmpty() ? path : QDir(folder).filePath(path.mid(slash + 1));
}

// A "Process:" choice: the option, else what the droplet holds, else the window's default.
int ProcessFlag(int option, const Registry& root, int stringId, bool fromDroplet, int fallback)
{
    if (option >= 0)
        return option;
    if (fromDroplet) {
        const int stored = root.ReadInt(stringId);
        if (stored >= 0)
            return stored != 0 ? 1 : 0;
    }
    return fallback;
}

class Run {
public:
    Run(const CommandLineOptions& options, CommandLineStreams& io) : options(options), io(io) {}

    int Execute();

private:
    int BadUsage(const QString& message, const QStringList& moreLines = {})
    {
        PrintProblem(io.err, message);
        for (const QString& line : moreLines)
            PrintProblem(io.err, line);
        io.err.flush();
        return StatusBadUsage;
    }
    int UnknownAction(const QString& name);
    // Whether --list-file may write where it points; reports why not.
    bool ListFileAllowed(bool subfolders);
    bool SeedFromDroplet(Registry& root);
    // The settings of the action to run; null when this build has no action of that name.
    CActionSettings* ChooseAction(Registry& root, QString& name);
    bool ApplySets(CActionSettings& panel, Registry& root, QString& error);
    // A droplet with steps: the chain renames each item once, to the result of all steps.
    int ExecuteChain(Registry& root, const ChainRunner::Options& flags, TerminalInteraction& interaction);
    // Files that needed metadata and got none are a problem of the run, told once.
    int Finish(const TerminalInteraction& interaction) const
    {
        const ExifToolBridge& metadata = ExifToolBridge::Instance();
        if (metadata.MissedFiles() > 0) {
            PrintProblem(io.err, metadata.MissedMessage());
            io.err.flush();
            return StatusProblems;
        }
        return interaction.Problems() > 0 ? StatusProblems : StatusDone;
    }
    void ClearProgressLine()
    {
        if (ShowsProgress()) {
            io.err << "\r\033[K";
            io.err.flush();
        }
    }
    std::unique_ptr<CExecute> WithProgress(std::unique_ptr<CExecute> action);
    // On a terminal, unless confirmations are asked there: they would mix with the progress line.
    bool ShowsProgress() const { return io.errIsTerminal && !(io.terminalInput && !options.yes); }

    const CommandLineOptions& options;
    CommandLineStreams& io;
    SettingsCatalogue catalogue; // the actions, without a widget
};

bool Run::SeedFromDroplet(Registry& root)
{
    StreamErrorReporter errors(io.err, QStringLiteral("Nmr: ") + options.droplet + QStringLiteral(": "));
    // A droplet read only in part would rename by settings nobody chose: refuse it whole.
    if (!LoadDroplet(root, options.droplet, errors) || errors.Reported())
        return false;
    // Nor may one that chooses nothing run the default action in its place.
    if (!DropletNamesAction(root)) {
        BadUsage(DropletWithoutActionText(options.dropletAsGiven));
        return false;
    }
    return true;
}

CActionSettings* Run::ChooseAction(Registry& root, QString& name)
{
    name = options.droplet.isEmpty() ? options.actionName : root.ReadString(StringId::LastSelection);
    return catalogue.FindSettingsByName(name);
}

// The list is written before anything is renamed, and an item it replaced would be renamed with
// the list as its content: a path taken from a glob (no "--") once overwrote a user's file.
bool Run::ListFileAllowed(bool subfolders)
{
    const QString& out = options.listFile;
    const QString resolved = ResolvedPath(out);
    struct stat status;
    const bool exists = lstat(Platform::EncodeName(out).constData(), &status) == 0;
    for (const QString& item : options.paths) {
        const QString resolvedItem = ResolvedPath(item);
        // A file that is not there yet is collected by no run: only an existing one inside is an item.
        const bool inside = exists && subfolders && Platform::ReadAttributes(resolvedItem).isFolder &&
                            (resolved.startsWith(resolvedItem + QLatin1Char('/')) || resolvedItem == QLatin1String("/"));
        if (item == out || resolvedItem == resolved || inside) {
            BadUsage(QStringLiteral("--list-file: %1 is one of the items of this run; the list is not written over it")
                         .arg(out));
            return false;
        }
    }
    if (exists && !options.force) {
        BadUsage(QStringLiteral("--list-file: %1 exists; --force writes the list over it").arg(out));
        return false;
    }
    return true;
}

int Run::UnknownAction(const QString& name)
{
    QStringList known;
    for (const auto& panel : catalogue.Actions())
        known << panel->GetActionName();
    QStringList quoted;
    for (const QString& nearest : NearestNames(name, known, 5))
        quoted << QLatin1Char('"') + nearest + QLatin1Char('"');
    QStringList hints;
    if (!quoted.isEmpty())
        hints << QStringLiteral("nearest action names: ") + quoted.join(QStringLiteral(", "));
    hints << QStringLiteral("Nmr --list-actions lists every action");
    return BadUsage(QStringLiteral("unknown action \"") + name + QLatin1Char('"'), hints);
}

bool Run::ApplySets(CActionSettings& panel, Registry& root, QString& error)
{
    const auto declared = panel.DeclaredValues();
    for (const auto& [name, text] : options.sets) {
        auto it = std::find_if(declared.begin(), declared.end(),
                               [&wanted = name](const CActionSettings::DeclaredValue& value) { return value.name == wanted; });
        if (it == declared.end()) {
            QStringList known;
            for (const CActionSettings::DeclaredValue& value : declared)
                known << value.name;
            error = QStringLiteral("\"%1\" is not a value of \"%2\"; it has: %3")
                        .arg(name, panel.GetActionName(), known.join(QStringLiteral(", ")));
            return false;
        }
        if (it->isInt) {
            bool ok = false;
            const int number = text.trimmed().toInt(&ok);
            if (!ok) {
                error = QStringLiteral("\"%1\" takes a number, not \"%2\"").arg(name, text);
                return false;
            }
            root.WriteInt(name, number);
        } else {
            // The store reads texts up to this length; a longer one would read back as empty.
            const qsizetype longest = it->maxLength > 0 ? std::min<qsizetype>(it->maxLength, kLongestText) : kLongestText;
            if (text.size() > longest) {
                error = QStringLiteral("\"%1\" takes at most %2 character%3")
                            .arg(name)
                            .arg(longest)
                            .arg(longest == 1 ? QString() : QStringLiteral("s"));
                return false;
            }
            root.WriteString(name, text);
        }
    }
    return true;
}

std::unique_ptr<CExecute> Run::WithProgress(std::unique_ptr<CExecute> action)
{
    action->journalled = !options.noUndo;
    if (!ShowsProgress())
        return action;
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QTextStream& err = io.err;
    action->onItemComputed = [clock, &err](int items) {
        if (clock->elapsed() < 200)
            return;
        clock->restart();
        err << "\rNmr: " << items << " items done";
        err.flush();
    };
    return action;
}

int Run::Execute()
{
    // exiftool starts only if an item's metadata is asked, and is gone when the run returns.
    struct MetadataScope {
        MetadataScope() { ExifToolBridge::Instance().StartOnDemand(ExifToolBridge::LocateExecutable()); }
        ~MetadataScope() { ExifToolBridge::Instance().Stop(); }
    } metadata;
    // The run's settings are its own: in memory, never the user's, never waiting for a disk.
    Registry root(StringTable::Text(StringId::RootName), SettingsDatabase::InMemoryPath());
    const bool fromDroplet = !options.droplet.isEmpty();
    if (fromDroplet && !SeedFromDroplet(root))
        return StatusBadUsage;

    const int files = ProcessFlag(options.files, root, StringId::Files, fromDroplet, 1);
    const int folders = ProcessFlag(options.folders, root, StringId::Folders, fromDroplet, 1);
    const int subfolders = ProcessFlag(options.subfolders, root, StringId::Subfolders, fromDroplet, 0);
    const int confirm = root.ReadInt(StringId::Confirm) != 0 ? 1 : 0;
    if (!options.listFile.isEmpty() && !ListFileAllowed(subfolders != 0))
        return StatusBadUsage;
    TerminalInteraction interaction(options.yes ? nullptr : io.terminalInput, io.err, options.onDuplicate);
    if (fromDroplet && root.ChildCount() > 0)
        return ExecuteChain(root, {files, folders, subfolders, confirm, &interaction}, interaction);

    QString actionName;
    CActionSettings* panel = ChooseAction(root, actionName);
    if (!panel)
        return UnknownAction(actionName);
    QString error;
    panel->Load(root);
    if (!ApplySets(*panel, root, error))
        return BadUsage(error);
    panel->Load(root);

    std::unique_ptr<CExecute> action = panel->CreateExecute(files, folders, subfolders, confirm);
    if (!action && !panel->CreateFailure().isEmpty())
        return BadUsage(panel->CreateFailure());
    if (!action)
        return BadUsage(QStringLiteral("\"") + panel->GetActionName() +
                        QStringLiteral("\" lacks a value it needs; set it with --set"));

    if (options.preview) {
        action->SetInteraction(&interaction);
        DescriptorList list;
        action->Preview(options.paths, list, true);
        PrintPreview(list, files, folders, io.out);
        io.out.flush();
    } else {
        action = WithProgress(std::move(action));
        action->SetInteraction(&interaction);
        action->Execute(options.paths, options.listFile);
        ClearProgressLine();
    }
    return Finish(interaction);
}

int Run::ExecuteChain(Registry& root, const ChainRunner::Options& flags, TerminalInteraction& interaction)
{
    ChainRunner chain(root, catalogue, flags);
    for (const ChainRunner::LeftOut& step : chain.LeftOutSteps()) {
        // Renaming with a part of the chain nobody chose is worse than not renaming.
        if (step.unknownAction)
            return BadUsage(QStringLiteral("%1: step %2 names an unknown action \"%3\"")
                                .arg(options.droplet)
                                .arg(step.step + 1)
                                .arg(step.actionName));
        // A list it could not read would leave the step renaming nothing without a word.
        if (!step.failure.isEmpty())
            return BadUsage(QStringLiteral("%1: step %2 (\"%3\"): %4")
                                .arg(options.droplet)
                                .arg(step.step + 1)
                                .arg(step.actionName, step.failure));
        // The window leaves such a step out of its preview and its run alike.
        PrintProblem(io.err, QStringLiteral("%1: step %2 (\"%3\") lacks a value it needs and is left out")
                                 .arg(options.droplet, QString::number(step.step + 1), step.actionName));
    }
    if (chain.Empty())
        return BadUsage(options.droplet + QStringLiteral(": none of its steps can run"));

    if (options.preview) {
        DescriptorList list;
        // Detail columns of the first step, as the window shows them when it opens the droplet.
        chain.Preview(options.paths, list, 0);
        PrintPreview(list, flags.processFiles, flags.processFolders, io.out);
        io.out.flush();
    } else {
        chain.Run(options.paths, options.listFile,
                  [this](std::unique_ptr<CExecute> last) { return WithProgress(std::move(last)); });
        ClearProgressLine();
    }
    io.err.flush();
    return Finish(interaction);
}

// `Nmr --undo [N]`: 0 when everything came back, 1 when something was left, 2 when there is no
// such run or its journal cannot be trusted (nothing is changed then).
int RunUndo(const CommandLineOptions& options, CommandLineStreams& io)
{
    const UndoReport report = UndoRun(options.undoRun, CRenameJournal::DefaultFolder(), !options.noUndo);
    if (!report.refusal.isEmpty()) {
        PrintProblem(io.err, QStringLiteral("cannot undo: ") + report.refusal);
        io.err.flush();
        return StatusBadUsage;
    }
    for (const UndoReport::LeftAlone& item : report.left)
        PrintProblem(io.err, QStringLiteral("not taken back: ") + Platform::DecodeName(item.path) + QStringLiteral(": ") +
                                 item.reason);
    io.out << report.restored << (report.restored == 1 ? " item" : " items") << " taken back\n";
    io.out.flush();
    io.err.flush();
    return report.left.empty() ? StatusDone : StatusProblems;
}

// `Nmr --undo --list`: number, time, items moved, folder, and "interrupted" for a run that left
// items under a temporary name; newest first.
void PrintRuns(QTextStream& out, QTextStream& err)
{
    for (const KeptRun& run : ListKeptRuns()) {
        if (!run.error.isEmpty()) {
            PrintProblem(err, QString::number(run.number) + QStringLiteral(": ") + run.error);
            continue;
        }
        out << run.number << '\t'
            << QDateTime::fromMSecsSinceEpoch(run.contents.timeMs).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
            << '\t' << run.contents.ItemCount() << '\t'
            << Platform::TerminalText(Platform::DecodeName(run.contents.Folder()));
        if (run.contents.Interrupted())
            out << "\tinterrupted";
        out << '\n';
    }
    out.flush();
    err.flush();
}

// Each action this build has, in catalogue order, with the value names --set takes for it.
void PrintActions(QTextStream& out)
{
    const SettingsCatalogue catalogue;
    for (const auto& panel : catalogue.Actions()) {
        out << panel->GetActionName() << '\n';
        for (const CActionSettings::DeclaredValue& value : panel->DeclaredValues())
            out << "  " << value.name << (value.isInt ? "=NUMBER" : "=TEXT") << '\n';
    }
    out.flush();
}

} // namespace

int RunCommandLine(QStringList args, const QString& currentDir, CommandLineStreams& io)
{
    Platform::SeedRandomWithTime();
    CommandLineOptions options;
    QString error;
    if (!CommandLineOptions::Parse(args, currentDir, options, error)) {
        PrintProblem(io.err, error);
        io.err << '\n' << CommandLineOptions::Usage();
        io.err.flush();
        return StatusBadUsage;
    }
    args = QStringList();
    if (options.help) {
        io.out << CommandLineOptions::Usage();
        io.out.flush();
        return StatusDone;
    }
    if (options.version) {
        io.out << "Nmr " << NMR_VERSION << '\n';
        io.out.flush();
        return StatusDone;
    }
    if (options.listActions) {
        PrintActions(io.out);
        return StatusDone;
    }
    if (options.undo && options.listRuns) {
        PrintRuns(io.out, io.err);
        return StatusDone;
    }
    if (options.undo)
        return RunUndo(options, io);
    return Run(options, io).Execute();
}
