/*
 * Reads and writes whole files through raw descriptors, retrying interrupted calls and returning
 * errno codes. Atomic replacement first resolves one level of symbolic link, then writes a
 * uniquely named sibling, syncs it and renames it over the target. Reading refuses anything but a
 * regular file and stops at a size limit.
 */
#include "platform/WholeFile.h"

#include "platform/ErrorText.h"
#include "platform/FileNames.h"

#include <climits>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

namespace {

// 0 or errno.
int WriteAll(int fd, const QByteArray& bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        // write may store fewer bytes than asked, so the loop continues from where it stopped.
        const ssize_t count = write(fd, bytes.constData() + written, bytes.size() - written);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        written += count;
    }
    return 0;
}

} // namespace

int WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    const int fd = open(EncodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno;
    int error = WriteAll(fd, bytes);
    // A close failure is reported only when the writes themselves succeeded, so the first error
    // wins.
    if (close(fd) != 0 && error == 0)
        error = errno;
    return error;
}

int ReplaceFileAtomically(const QString& path, const QByteArray& bytes)
{
    QByteArray targetName = EncodeName(path);
    // Replace what a link points to and keep the link.
    char linked[PATH_MAX];
    if (const ssize_t length = readlink(targetName.constData(), linked, sizeof linked - 1); length > 0) {
        const QByteArray target(linked, length);
        const qsizetype slash = targetName.lastIndexOf('/');
        // A relative link target is taken from the link's folder: link /a/b pointing to c gives
        // /a/c.
        targetName = target.startsWith('/') || slash < 0 ? target : targetName.left(slash + 1) + target;
    }
    const qsizetype slash = targetName.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : targetName.left(slash);

    int fd = -1;
    QByteArray tempName;
    for (int attempt = 0; fd < 0; ++attempt) {
        // O_EXCL makes an existing name fail with EEXIST and retry with a new random base-36 name;
        // it gives up after 101 attempts.
        tempName = folder + "/.nmr" + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
        fd = open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || attempt == 100))
            return errno;
    }
    struct stat existing {};
    // Only a regular target's permission bits are copied; otherwise the file keeps 0666 less the
    // umask.
    if (stat(targetName.constData(), &existing) == 0 && S_ISREG(existing.st_mode))
        fchmod(fd, existing.st_mode & 07777);

    int code = WriteAll(fd, bytes);
    // Syncing before the rename ensures the new name never points to unwritten data after a crash.
    if (code == 0 && fsync(fd) != 0)
        code = errno;
    if (close(fd) != 0 && code == 0)
        code = errno;
    if (code == 0 && rename(tempName.constData(), targetName.constData()) != 0)
        code = errno;
    if (code != 0)
        unlink(tempName.constData());
    return code;
}

int ReadWholeFile(const QString& path, QByteArray& bytes, qint64 maxBytes)
{
    // O_NONBLOCK: opening a FIFO would otherwise wait for a writer before fstat could refuse it.
    // It changes nothing for a regular file.
    const int fd = open(EncodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    struct stat status {};
    int code = fstat(fd, &status) != 0   ? errno
               : S_ISDIR(status.st_mode) ? EISDIR
               : S_ISREG(status.st_mode) ? 0
                                         : NotRegularFile;
    if (code != 0) {
        close(fd);
        return code;
    }
    char buffer[65536];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            code = errno;
            break;
        }
        if (got == 0)
            break;
        // This is checked before appending: with maxBytes 10, 8 bytes held and 4 read, the result
        // is EFBIG. bytes is appended to, not cleared, so its prior contents count toward the
        // limit.
        if (bytes.size() + got > maxBytes) {
            code = EFBIG;
            break;
        }
        bytes.append(buffer, got);
    }
    close(fd);
    return code;
}

} // namespace Platform
