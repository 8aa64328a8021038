#include "cli/StreamErrorReporter.h"

#include "platform/TerminalText.h"

#include <QTextStream>

void StreamErrorReporter::ShowError(const QString& message)
{
    reported = true;
    // The droplet's path and the lines it quotes are someone else's text; each problem stays one
    // line, and no control character reaches the terminal.
    stream << Platform::TerminalText(prefix + message) << '\n';
    stream.flush();
}
