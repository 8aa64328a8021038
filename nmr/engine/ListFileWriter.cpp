#include "engine/ListFileWriter.h"

#include "platform/WholeFile.h"

QByteArray FormatListFile(const QStringList& paths)
{
    QByteArray bytes;
    for (const QString& path : paths) {
        bytes += path.toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}

int WriteListFile(const QString& filePath, const QStringList& paths)
{
    return Platform::WriteWholeFile(filePath, FormatListFile(paths));
}
