#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The list file of "Save File List...": one full path per line, each ended by CR LF, narrow text
// (UTF-8 here), no byte-order mark.
QByteArray FormatListFile(const QStringList& paths);
// Creates or truncates the file; 0 or errno.
int WriteListFile(const QString& filePath, const QStringList& paths);
