#include "ListFile.h"

#include "com/ListFileName.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

ListFile::~ListFile()
{
    if (fd >= 0)
        close(fd);
}

bool ListFile::Create()
{
    std::string pattern = ListFileFolder();
    if (pattern.empty() || pattern.back() != '/')
        pattern += '/';
    pattern += kListFilePattern;
    // mkostemp makes the name and the file in one step, 0600, so nobody can slip a file in between.
    fd = mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    path = pattern;
    return true;
}

bool ListFile::WriteByteOrderMark()
{
    static constexpr unsigned char mark[] = {0xFF, 0xFE};
    return WriteAll(mark, sizeof mark);
}

bool ListFile::WritePath(std::u16string_view text)
{
    std::basic_string<unsigned char> bytes;
    bytes.reserve(2 * text.size() + 2);
    for (char16_t unit : text) {
        if (unit == u'\n')
            unit = kLineFeedInPath;
        bytes.push_back(static_cast<unsigned char>(unit & 0xFF));
        bytes.push_back(static_cast<unsigned char>(unit >> 8));
    }
    bytes.push_back(0x0A);
    bytes.push_back(0x00);
    return WriteAll(bytes.data(), bytes.size());
}

bool ListFile::WriteAll(const unsigned char* bytes, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = write(fd, bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool ListFile::Close()
{
    // fsync first: a full disk on a delayed write shows here, before Nmr is started on the file.
    const bool synced = fsync(fd) == 0 || errno == EINVAL;
    const bool closed = close(fd) == 0;
    fd = -1;
    return synced && closed;
}
