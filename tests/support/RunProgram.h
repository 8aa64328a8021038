#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// Runs a program to its end, found on PATH, without a shell; extraEnvironment is added to this
// process's. Returns its exit status, or -1 when it could not start or did not end normally.
// Tests start children this way rather than with QProcess: ThreadSanitizer cannot follow the
// clone() that QProcess starts its children with.
int RunProgram(const QStringList& arguments, const QMap<QString, QString>& extraEnvironment = {});
