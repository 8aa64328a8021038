// The list of paths the file manager's extension hands to the host program: any bytes. Every path
// read is non-empty, holds no NUL, which no path can hold, and no U+DC0A: a line feed inside a
// name travels as that character and is read back as itself.

#include "FuzzCheck.h"
#include "HostCommandLine.h"
#include "com/ListFileName.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QStringList paths;
    QString error;
    if (!DecodeShellList(bytes, paths, error)) {
        FUZZ_CHECK(!error.isEmpty());
        return 0;
    }
    for (const QString& path : paths) {
        FUZZ_CHECK(!path.isEmpty());
        FUZZ_CHECK(!path.contains(QChar(kLineFeedInPath)));
        FUZZ_CHECK(!path.contains(QChar(0)));
    }
    return 0;
}
