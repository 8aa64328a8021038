/*
 * Parses a command line into CommandLineOptions. A single pass over the arguments collects options
 * and plain paths, returning at once for --help, --version and --list-actions. Checks on the
 * combination follow, and --undo returns before any path handling. On an error the message goes to
 * error and the result is false. Paths and the droplet are made absolute against currentDir. Usage
 * joins the two usage texts.
 */
#include "cli/CommandLineOptions.h"

#include "cli/UsageText.h"
#include "platform/FileNames.h"

#include <QDir>

namespace {

// "--name VALUE" or "--name=VALUE"; advances i past what it consumed.
bool TakeValue(const QStringList& args, qsizetype& i, const QString& name, QString& value, QString& error)
{
    const QString& arg = args[i];
    // The "=" form takes all text after the first '=' and may be empty: "--run=" gives an empty
    // droplet, which a later check refuses.
    if (arg.startsWith(name + QLatin1Char('='))) {
        value = arg.mid(name.size() + 1);
        return true;
    }
    // The separate form takes the next argument whatever it is: "--action --yes" makes "--yes" the
    // action name.
    if (i + 1 >= args.size()) {
        error = name + QStringLiteral(" needs a value");
        return false;
    }
    value = args[++i];
    return true;
}

bool Matches(const QString& arg, const QString& name)
{
    // The '=' after the name keeps a longer word from matching: "--runs" is not "--run".
    return arg == name || arg.startsWith(name + QLatin1Char('='));
}

// "--files=0", "--files=1", or "--files" alone for 1.
bool TakeFlag(const QString& arg, const QString& name, int& flag, QString& error)
{
    if (arg == name) {
        flag = 1;
        return true;
    }
    // Matches has already made sure that arg is the name followed by '=', so this is the text
    // after it; "--files=" gives an empty value and the error.
    const QString value = arg.mid(name.size() + 1);
    if (value != QLatin1String("0") && value != QLatin1String("1")) {
        error = name + QStringLiteral(" takes =0 or =1, not \"") + value + QLatin1Char('"');
        return false;
    }
    flag = value.toInt();
    return true;
}

} // namespace

bool CommandLineOptions::Parse(const QStringList& args, const QString& currentDir,
                               CommandLineOptions& options, QString& error)
{
    // Reset first, so no values from the caller's object or an earlier parse remain.
    options = CommandLineOptions();
    bool runGiven = false;
    bool actionGiven = false;
    bool onlyPaths = false;
    QStringList paths;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        // A lone "-" is a path, and after "--" every argument is a path, even one that starts with
        // '-'.
        if (onlyPaths || !arg.startsWith(QLatin1Char('-')) || arg == QLatin1String("-")) {
            paths << arg;
            continue;
        }
        QString value;
        if (arg == QLatin1String("--")) {
            onlyPaths = true;
        } else if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            // Returning here skips the remaining arguments and every later check: "--help --bogus"
            // succeeds, while "--bogus --help" fails first.
            options.help = true;
            return true;
        } else if (arg == QLatin1String("--version")) {
            options.version = true;
            return true;
        } else if (arg == QLatin1String("--list-actions")) {
            options.listActions = true;
            return true;
        } else if (Matches(arg, QStringLiteral("--run"))) {
            if (!TakeValue(args, i, QStringLiteral("--run"), options.droplet, error))
                return false;
            runGiven = true;
        } else if (Matches(arg, QStringLiteral("--action"))) {
            if (!TakeValue(args, i, QStringLiteral("--action"), options.actionName, error))
                return false;
            actionGiven = true;
        } else if (Matches(arg, QStringLiteral("--set"))) {
            if (!TakeValue(args, i, QStringLiteral("--set"), value, error))
                return false;
            // The split is at the first '=', and equals <= 0 refuses a missing '=' or an empty
            // name; "a=b=c" gives name "a" and text "b=c".
            const qsizetype equals = value.indexOf(QLatin1Char('='));
            if (equals <= 0) {
                error = QStringLiteral("--set takes VALUE_NAME=TEXT, not \"") + value + QLatin1Char('"');
                return false;
            }
            options.sets.append({value.left(equals), value.mid(equals + 1)});
        } else if (arg == QLatin1String("--preview")) {
            options.preview = true;
        } else if (arg == QLatin1String("--undo")) {
            options.undo = true;
            // The number of the run to take back, as --undo --list numbers them.
            bool isNumber = false;
            // The run number is optional: the next argument is taken only if it is a positive
            // integer. "--undo 0" leaves "0" as a path, which the undo check below then refuses.
            if (i + 1 < args.size() && !onlyPaths) {
                const int number = args[i + 1].toInt(&isNumber);
                if (isNumber && number > 0) {
                    options.undoRun = number;
                    ++i;
                }
            }
        } else if (arg == QLatin1String("--list")) {
            options.listRuns = true;
        } else if (arg == QLatin1String("--no-undo")) {
            options.noUndo = true;
        } else if (arg == QLatin1String("--yes")) {
            options.yes = true;
        } else if (arg == QLatin1String("--force")) {
            options.force = true;
        } else if (Matches(arg, QStringLiteral("--files"))) {
            if (!TakeFlag(arg, QStringLiteral("--files"), options.files, error))
                return false;
        } else if (Matches(arg, QStringLiteral("--folders"))) {
            if (!TakeFlag(arg, QStringLiteral("--folders"), options.folders, error))
                return false;
        } else if (Matches(arg, QStringLiteral("--subfolders"))) {
            if (!TakeFlag(arg, QStringLiteral("--subfolders"), options.subfolders, error))
                return false;
        } else if (arg.startsWith(QLatin1String("--on-duplicate="))) {
            // 15 is the length of "--on-duplicate="; only that form exists, so "--on-duplicate
            // skip" ends as an unknown option.
            value = arg.mid(15);
            if (value == QLatin1String("skip"))
                options.onDuplicate = OnDuplicate::Skip;
            else if (value == QLatin1String("number"))
                options.onDuplicate = OnDuplicate::Number;
            else if (value == QLatin1String("stop"))
                options.onDuplicate = OnDuplicate::Stop;
            else {
                error = QStringLiteral("--on-duplicate takes skip, number or stop, not \"") + value + QLatin1Char('"');
                return false;
            }
        } else if (Matches(arg, QStringLiteral("--list-file"))) {
            if (!TakeValue(args, i, QStringLiteral("--list-file"), options.listFile, error))
                return false;
            if (options.listFile.isEmpty()) {
                error = QStringLiteral("--list-file needs a file name");
                return false;
            }
            // Resolved at once, so the stored name is absolute and cleaned: "out/../list.txt" in
            // /work becomes /work/list.txt.
            options.listFile = QDir::cleanPath(QDir(currentDir).absoluteFilePath(options.listFile));
        } else {
            error = QStringLiteral("unknown option \"") + arg + QLatin1Char('"');
            return false;
        }
    }

    // The combination rules are checked in this order, and the first one broken sets the message.
    if (options.listRuns && !options.undo) {
        error = QStringLiteral("--list goes with --undo");
        return false;
    }
    if (options.undo) {
        // An undo run takes no items, droplet or list file. It returns before the checks below, so
        // --force passes here without --list-file.
        if (runGiven || actionGiven || !paths.isEmpty() || options.preview || !options.listFile.isEmpty()) {
            error = QStringLiteral("--undo takes no paths, --run, --action, --preview or --list-file");
            return false;
        }
        return true;
    }
    // Exactly one of --run and --action: equal flags mean both or neither, and the message says
    // which.
    if (runGiven == actionGiven) {
        error = runGiven ? QStringLiteral("give either --run or --action, not both")
                         : QStringLiteral("give --run DROPLET or --action \"DISPLAY NAME\"");
        return false;
    }
    if (runGiven && options.droplet.isEmpty()) {
        error = QStringLiteral("--run needs a droplet file");
        return false;
    }
    if (runGiven && !options.sets.isEmpty()) {
        error = QStringLiteral("--set goes with --action; a droplet carries its own values");
        return false;
    }
    if (options.force && options.listFile.isEmpty()) {
        error = QStringLiteral("--force goes with --list-file");
        return false;
    }
    if (options.preview && !options.listFile.isEmpty()) {
        error = QStringLiteral("--preview and --list-file cannot be combined");
        return false;
    }
    if (paths.isEmpty()) {
        error = QStringLiteral("no files or folders given");
        return false;
    }
    // The window's list holds full paths; so does a command-line run, before anything else.
    const QDir base(currentDir);
    // A shell's glob gives names in the current folder: those join a clean folder as they are.
    const bool baseClean = QDir::isAbsolutePath(currentDir) && QDir::cleanPath(currentDir) == currentDir;
    options.paths.reserve(paths.size());
    for (const QString& path : paths) {
        if (path.isEmpty()) {
            error = QStringLiteral("an empty path was given");
            return false;
        }
        const bool plainName = !path.contains(u'/') && path != u"." && path != u"..";
        // For the root folder an empty view is passed in place of "/". Every other path goes
        // through absoluteFilePath and cleanPath: "a/../b" in /work becomes /work/b.
        if (baseClean && plainName)
            options.paths << Platform::PathIn(currentDir == u"/" ? QStringView() : QStringView(currentDir), path);
        else
            options.paths << QDir::cleanPath(base.absoluteFilePath(path));
    }
    if (runGiven) {
        // Only a --run droplet is resolved: dropletAsGiven keeps the typed form, and droplet
        // becomes absolute and cleaned like the paths.
        options.dropletAsGiven = options.droplet;
        options.droplet = QDir::cleanPath(base.absoluteFilePath(options.droplet));
    }
    return true;
}

QString CommandLineOptions::Usage()
{
    return QString::fromLatin1(UsageText::Commands) + QString::fromLatin1(UsageText::Options);
}
