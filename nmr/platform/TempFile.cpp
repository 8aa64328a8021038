/*
 * Picks the temporary folder from the environment and creates a uniquely named file in it through
 * mkostemp, which opens the file exclusively.
 */
#include "platform/TempFile.h"

#include "platform/FileNames.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>

namespace Platform {

QString TempFolder()
{
    for (const char* variable : {"TMP", "TMPDIR"}) {
        const QByteArray value = qgetenv(variable);
        if (!value.isEmpty())
            return DecodeName(value);
    }
    return QStringLiteral("/tmp");
}

TempFile CreateTempFile()
{
    TempFile result;
    QByteArray pattern = EncodeName(TempFolder());
    if (!pattern.endsWith('/'))
        pattern += '/';
    pattern += "nmrXXXXXX";
    result.fd = mkostemp(pattern.data(), O_CLOEXEC);
    if (result.fd < 0) {
        result.error = errno;
        return result;
    }
    // Sets owner-only read and write, whatever mode the file was created with.
    fchmod(result.fd, S_IRUSR | S_IWUSR);
    result.path = DecodeName(pattern);
    return result;
}

} // namespace Platform
