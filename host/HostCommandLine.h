#pragma once

#include <QString>
#include <QStringList>

// How the host program turns its command line into one call of libnmr.so.
struct HostCall {
    enum class Kind { Rename, Droplet, DropletRename, CommandLine, Usage };
    Kind kind = Kind::Usage;
    QString droplet;
    QStringList paths;
    QString error; // Kind::Usage: what is wrong (empty for a plain request of the usage)
};

// args: the arguments after the program name. Reads list files, and deletes each once read that
// LooksLikeShellListFile; makes relative paths absolute against currentDir.
HostCall ParseHostCommandLine(const QStringList& args, const QString& currentDir);

// The list file the file-manager extension writes: UTF-16LE with byte-order mark, each path
// followed by a line feed. False with a message when it cannot be read or is not such a file; a
// FIFO or device is refused without waiting on it.
bool ReadShellListFile(const QString& path, QStringList& paths, QString& error);
// The same for the file's bytes; the message tells what is wrong without naming the file.
bool DecodeShellList(const QByteArray& bytes, QStringList& paths, QString& error);

// Whether a path names such a list file as the extension makes them: a regular file named nmr
// and six letters or digits in the temporary folder, owned by this user, mode 0600. A lone
// argument of any other kind is an item to rename, never read; a list of any other kind given
// with -file is read but never deleted.
bool LooksLikeShellListFile(const QString& path);
