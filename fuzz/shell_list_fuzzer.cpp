// The list of paths the file manager's extension hands to the host program: any bytes. Every path
// read is non-empty and holds neither a line feed nor a NUL, which no path can hold.

#include "FuzzCheck.h"
#include "HostCommandLine.h"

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
        FUZZ_CHECK(!path.contains(QLatin1Char('\n')));
        FUZZ_CHECK(!path.contains(QChar(0)));
    }
    return 0;
}
