#pragma once

// A whole command-line run of the process (`Nmr --run ...`, `Nmr --action ...`, `Nmr --help`):
// argv as main gets it. Makes the QCoreApplication the run needs unless there is one, reads the
// terminal, catches every exception. Returns the exit status (CommandLineStatus).
int RunCommandLineProcess(int argc, const char* const* argv);

// `Nmr --help`, `-h` and `--version` answered from constant text, before the heap or anything of
// Qt is set up: shell completion and package checks run them most. False for anything else.
bool AnswerHelpOrVersion(int argc, const char* const* argv);
