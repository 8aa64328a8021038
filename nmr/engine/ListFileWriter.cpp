#include "engine/ListFileWriter.h"

#include "platform/FileNames.h"
#include "platform/WholeFile.h"

// Each path as its bytes on disk, so a name that is not UTF-8 is listed as it is.
QByteArray FormatListFile(const QStringList& paths)
{
    QByteArray bytes;
    for (const QString& path : paths) {
        bytes += Platform::EncodeName(path);
        bytes += "\r\n";
    }
    return bytes;
}

int WriteListFile(const QString& filePath, const QStringList& paths)
{
    return Platform::WriteWholeFile(filePath, FormatListFile(paths));
}
