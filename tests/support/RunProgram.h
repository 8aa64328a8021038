#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <vector>

// Runs a program to its end, found on PATH, without a shell; extraEnvironment is added to this
// process's. Returns its exit status, or -1 when it could not start or did not end normally.
// Tests start children this way rather than with QProcess: ThreadSanitizer cannot follow the
// clone() that QProcess starts its children with.
int RunProgram(const QStringList& arguments, const QMap<QString, QString>& extraEnvironment = {});

// The same with every argument and variable as bytes (names that are not UTF-8 stay as they are),
// the whole environment given, and standard output and error written to files where named.
struct ProgramCall {
    std::vector<QByteArray> arguments;
    std::vector<QByteArray> environment; // NAME=VALUE, all of it
    QByteArray workingFolder;            // empty: this process's
    QByteArray inFile;                   // empty: this process's standard input
    QByteArray outFile;                  // empty: this process's standard output
    QByteArray errFile;
};
int RunProgram(ProgramCall call);
