#include "platform/WholeFile.h"

#include "platform/FileNames.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace Platform {

int WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    const int fd = open(EncodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno;
    qsizetype written = 0;
    int error = 0;
    while (written < bytes.size()) {
        const ssize_t count = write(fd, bytes.constData() + written, bytes.size() - written);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            break;
        }
        written += count;
    }
    if (close(fd) != 0 && error == 0)
        error = errno;
    return error;
}

} // namespace Platform
