#pragma once

#include "settings/ErrorReporter.h"

class QTextStream;

// Droplet errors of a command-line run: one line each on the given stream (standard error).
class StreamErrorReporter : public ErrorReporter {
public:
    StreamErrorReporter(QTextStream& stream, const QString& prefix) : stream(stream), prefix(prefix) {}

    void ShowError(const QString& message) override;
    bool Reported() const { return reported; }

private:
    QTextStream& stream;
    QString prefix;
    bool reported = false;
};
