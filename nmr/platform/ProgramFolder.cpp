#include "platform/ProgramFolder.h"

#include <cstring>
#include <unistd.h>

namespace Platform {

std::size_t ProgramFolderInto(char* buffer, std::size_t size)
{
    if (size < 2)
        return 0;
    const ssize_t length = readlink("/proc/self/exe", buffer, size - 1);
    if (length <= 0 || static_cast<std::size_t>(length) >= size - 1) // it may have been cut
        return 0;
    buffer[length] = '\0';
    char* slash = std::strrchr(buffer, '/');
    if (!slash)
        return 0;
    slash[1] = '\0';
    return static_cast<std::size_t>(slash + 1 - buffer);
}

} // namespace Platform
