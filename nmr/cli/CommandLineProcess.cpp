/*
 * Turns a process's arguments into a command-line run and its exit status. The argv overload first
 * answers help and version from constant text, then decodes the rest for the list overload. That
 * overload wraps stdout, stderr and stdin in text streams and turns any exception that escapes
 * into one line on standard error and StatusBadUsage.
 */
#include "cli/CommandLineProcess.h"

#include "cli/CommandLineRun.h"
#include "cli/HelpAndVersion.h"
#include "platform/FileNames.h"
#include "platform/TerminalText.h"

#include <QIODevice>
#include <QTextStream>
#include <cstdio>
#include <exception>
#include <unistd.h>

int RunCommandLineProcess(int argc, const char* const* argv)
{
    if (AnswerHelpOrVersion(argc, argv))
        return StatusDone;
    return RunCommandLineProcess(Platform::DecodeArguments(argc, argv));
}

int RunCommandLineProcess(QStringList args)
{
    try {
        QTextStream out(stdout, QIODevice::WriteOnly);
        QTextStream err(stderr, QIODevice::WriteOnly);
        QTextStream in(stdin, QIODevice::ReadOnly);
        // Confirmations are asked only when stdin is a terminal, and progress is shown only when
        // stderr is one.
        CommandLineStreams io{out, err, isatty(STDIN_FILENO) ? &in : nullptr, isatty(STDERR_FILENO) != 0};
        return RunCommandLine(std::move(args), Platform::CurrentFolder(), io);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Nmr: %s\n", qPrintable(Platform::TerminalText(QString::fromUtf8(error.what()))));
    } catch (...) {
        std::fputs("Nmr: the run ended with an error\n", stderr);
    }
    return StatusBadUsage;
}
