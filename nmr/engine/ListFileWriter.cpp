#include "engine/ListFileWriter.h"

#include "platform/NarrowText.h"
#include "platform/WholeFile.h"

QByteArray FormatListFile(const QStringList& paths)
{
    QByteArray bytes;
    for (const QString& path : paths) {
        bytes += Platform::ToNarrowText(path);
        bytes += "\r\n";
    }
    return bytes;
}

int WriteListFile(const QString& filePath, const QStringList& paths)
{
    return Platform::WriteWholeFile(filePath, FormatListFile(paths));
}
