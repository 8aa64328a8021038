#pragma once

// A whole command-line run of the process (`Nmr --run ...`, `Nmr --action ...`, `Nmr --help`):
// argv as main gets it. Makes the QCoreApplication the run needs unless there is one, reads the
// terminal, catches every exception. Returns the exit status (CommandLineStatus).
int RunCommandLineProcess(int argc, const char* const* argv);

