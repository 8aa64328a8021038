#pragma once

#include <QStringList>

// A whole command-line run of the process (`Nmr --run ...`, `Nmr --action ...`, `Nmr --help`):
// argv as main gets it. Reads the terminal, catches every exception. Returns the exit status
// (CommandLineStatus). Needs no QCoreApplication: nothing of the run waits on Qt's event loop.
int RunCommandLineProcess(int argc, const char* const* argv);

// The same with the arguments after the program's name, decoded already.
int RunCommandLineProcess(QStringList args);
