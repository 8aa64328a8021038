#include "HostCommandLine.h"

#include "com/ListFileName.h"
#include "platform/ErrorText.h"
#include "platform/FileNames.h"
#include "platform/WholeFile.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A selection's list is read whole; the bound only keeps a wrong file from filling the memory.
constexpr qint64 kMaxListBytes = qint64(1) << 30;

HostCall Usage(const QString& error)
{
    HostCall call;
    call.kind = HostCall::Kind::Usage;
    call.error = error;
    return call;
}

// Reads the list; the paths are handed on as the extension wrote them. Only a list the extension
// left behind is deleted: a file given with -file may be the user's own.
bool TakeListFile(const QString& listFile, QStringList& paths, QString& error)
{
    const bool leftByExtension = LooksLikeShellListFile(listFile);
    if (!ReadShellListFile(listFile, paths, error))
        return false;
    if (leftByExtension && !QFile::remove(listFile))
        error = QStringLiteral("cannot delete the list file ") + listFile; // reported, not fatal
    return true;
}

// Paths to open the window on, each of which must exist.
HostCall ItemPaths(const QStringList& args, const QString& currentDir)
{
    HostCall call;
    const QDir base(currentDir);
    for (const QString& arg : args) {
        const QString path = QDir::cleanPath(base.absoluteFilePath(arg));
        struct stat status;
        if (arg.isEmpty() || lstat(Platform::EncodeName(path).constData(), &status) != 0)
            return Usage(path + QStringLiteral(": ") + Platform::ErrorText(arg.isEmpty() ? ENOENT : errno));
        call.paths << path;
    }
    call.kind = HostCall::Kind::Rename;
    return call;
}

} // namespace

bool ReadShellListFile(const QString& path, QStringList& paths, QString& error)
{
    paths.clear();
    QByteArray bytes;
    if (const int code = Platform::ReadWholeFile(path, bytes, kMaxListBytes)) {
        error = path + QStringLiteral(": ") + Platform::ErrorText(code);
        return false;
    }
    if (!DecodeShellList(bytes, paths, error)) {
        error = path + QStringLiteral(": ") + error;
        return false;
    }
    return true;
}

bool DecodeShellList(const QByteArray& bytes, QStringList& paths, QString& error)
{
    paths.clear();
    if (bytes.size() < 2 || static_cast<unsigned char>(bytes[0]) != 0xFF ||
        static_cast<unsigned char>(bytes[1]) != 0xFE || bytes.size() % 2 != 0) {
        error = QStringLiteral("not a list of paths (UTF-16LE with byte-order mark)");
        return false;
    }
    QString text(static_cast<qsizetype>((bytes.size() - 2) / 2), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = QChar(static_cast<char16_t>(static_cast<unsigned char>(bytes[2 + 2 * i]) |
                                              static_cast<unsigned char>(bytes[3 + 2 * i]) << 8));
    // No path holds a NUL: the system would end it there and act on another file than the one named.
    if (text.contains(QChar(0))) {
        error = QStringLiteral("a path in the list holds a NUL character");
        return false;
    }
    // Each path ends with a line feed; a last path without one is taken as well.
    for (QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        paths << line.replace(QChar(kLineFeedInPath), QLatin1Char('\n'));
    return true;
}

bool LooksLikeShellListFile(const QString& path)
{
    const QString name = path.mid(path.lastIndexOf(u'/') + 1);
    if (!IsListFileName(Platform::EncodeName(name).toStdString()))
        return false;
    // Only what the extension itself leaves: a regular file (not a link to one) of this user that
    // nobody else may read or write. A user's own file of a similar name is an item to rename.
    struct stat status;
    if (lstat(Platform::EncodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_uid != geteuid() || (status.st_mode & 07777) != (S_IRUSR | S_IWUSR))
        return false;
    const QString canonical = Platform::CanonicalPath(path);
    const QString folder = Platform::CanonicalPath(Platform::DecodeName(ListFileFolder().c_str()));
    return !folder.isEmpty() && canonical == folder + u'/' + name;
}

HostCall ParseHostCommandLine(const QStringList& args, const QString& currentDir)
{
    // Started from a desktop's launcher or a terminal with nothing: an empty window to add files to.
    if (args.isEmpty())
        return ItemPaths({}, currentDir);
    const QString& first = args.front();
    // "--" ends the options: a glob's file named like "-x.txt" is a path, never an option.
    if (first == QLatin1String("--")) {
        if (args.size() == 1)
            return Usage(QStringLiteral("no files or folders given after --"));
        return ItemPaths(args.mid(1), currentDir);
    }
    if (first.startsWith(QLatin1String("--"))) {
        HostCall call;
        call.kind = HostCall::Kind::CommandLine;
        return call;
    }

    HostCall call;
    QString error;
    if (first == QLatin1String("-droplet")) {
        if (args.size() < 2 || args[1].isEmpty())
            return Usage(QStringLiteral("-droplet needs a droplet file"));
        call.droplet = QDir::cleanPath(QDir(currentDir).absoluteFilePath(args[1]));
        if (args.size() == 2) {
            call.kind = HostCall::Kind::Droplet;
            return call;
        }
        if (args.size() != 4 || args[2] != QLatin1String("-file"))
            return Usage(QStringLiteral("expected -droplet DROPLET -file LISTFILE"));
        if (!TakeListFile(args[3], call.paths, error))
            return Usage(error);
        call.error = error;
        call.kind = HostCall::Kind::DropletRename;
        return call;
    }
    if (first == QLatin1String("-file")) {
        if (args.size() != 2)
            return Usage(QStringLiteral("expected -file LISTFILE"));
        if (!TakeListFile(args[1], call.paths, error))
            return Usage(error);
        call.error = error;
        call.kind = HostCall::Kind::Rename;
        return call;
    }
    // The desktop's menu entry: the window on the files given, or an empty one to add files to.
    const bool window = first == QLatin1String("-window");
    if (first.startsWith(QLatin1Char('-')) && first != QLatin1String("-") && !window)
        return Usage(QStringLiteral("unknown option \"") + first + QLatin1Char('"'));

    if (args.size() == 1 && LooksLikeShellListFile(first)) {
        if (!TakeListFile(first, call.paths, error))
            return Usage(error);
        call.error = error;
        call.kind = HostCall::Kind::Rename;
        return call;
    }
    return ItemPaths(window ? args.mid(1) : args, currentDir);
}
