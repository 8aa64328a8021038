#pragma once

#include <QString>
#include <QStringList>

class QTextStream;

// Where a command-line run reads and writes.
struct CommandLineStreams {
    QTextStream& out;           // --preview lines, --help
    QTextStream& err;           // problems, questions, progress
    QTextStream* terminalInput; // the terminal confirmations are asked on; null: none
    bool errIsTerminal = false; // show progress
};

// Exit status of a command-line run.
enum CommandLineStatus : int {
    StatusDone = 0,     // every item that should change was renamed (or previewed)
    StatusProblems = 1, // some item was skipped or failed
    StatusBadUsage = 2, // bad usage, unknown action or option, unreadable droplet
};

// `Nmr --run DROPLET ...` and `Nmr --action NAME ...`: args are the arguments after the program
// name. Works on a private settings tree in a temporary database, never on the user's settings.
// The arguments are let go once read: a glob's thousands of names are in the run's paths then.
int RunCommandLine(QStringList args, const QString& currentDir, CommandLineStreams& io);
