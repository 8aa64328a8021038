#include "app/StreamErrorReporter.h"

#include <QTextStream>

void StreamErrorReporter::ShowError(const QString& message)
{
    reported = true;
    // Messages may span lines ("Illegal syntax: " and the line); each problem stays one line.
    QString text = message;
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    stream << prefix << text << '\n';
    stream.flush();
}
