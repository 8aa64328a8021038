/*
 * Wraps a DIR stream of one folder. OpenAt closes any earlier stream before opening the next, so
 * one reader can be used for folder after folder. Next then yields the entries one by one, and
 * Close ends the stream.
 */
#include "platform/FolderReader.h"

#include "platform/FileNames.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace Platform {

FolderReader::~FolderReader()
{
    Close();
}

int FolderReader::Open(const QString& folderPath)
{
    // AT_FDCWD resolves the path itself; O_NOFOLLOW in OpenAt still refuses a link as its last
    // part.
    return OpenAt(AT_FDCWD, EncodeName(folderPath));
}

int FolderReader::Fd() const
{
    return dir ? dirfd(dir) : -1;
}

int FolderReader::OpenAt(int parentFd, const QByteArray& rawName)
{
    Close();
    // O_NOFOLLOW makes the open fail on a link rather than list what it points to.
    const int fd = openat(parentFd, rawName.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return lastError = errno;
    dir = fdopendir(fd);
    // The descriptor belongs to the stream only once fdopendir succeeds; until then it is closed
    // here.
    if (!dir) {
        lastError = errno;
        ::close(fd);
        return lastError;
    }
    return lastError = 0;
}

FolderReader::Status FolderReader::Next(Entry& entry)
{
    if (!dir)
        return Status::End;
    for (;;) {
        // Cleared so that a null from readdir can be told apart: end of folder or read error.
        errno = 0;
        const dirent* item = readdir(dir);
        if (!item) {
            lastError = errno;
            return lastError ? Status::Error : Status::End;
        }
        if (std::strcmp(item->d_name, ".") == 0 || std::strcmp(item->d_name, "..") == 0)
            continue;
        entry.rawName = QByteArray(item->d_name);
        entry.inode = item->d_ino;
        entry.regularFile = item->d_type == DT_REG;
        entry.name = DecodeName(entry.rawName);
        // When the entry type alone does not give the attributes, they are read by name relative
        // to the open folder.
        if (!AttributesFromEntryType(item->d_type, entry.attributes))
            entry.attributes = ReadAttributesAt(dirfd(dir), entry.rawName);
        return Status::Entry;
    }
}

int FolderReader::Close()
{
    if (!dir)
        return 0;
    const int result = closedir(dir) == 0 ? 0 : errno;
    // The stream is dropped even when closedir fails, so it is never closed twice.
    dir = nullptr;
    return result;
}

} // namespace Platform
