#include "platform/ProgramFolder.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <sys/auxv.h>
#include <unistd.h>

namespace Platform {

std::size_t ProgramFolderInto(char* buffer, std::size_t size)
{
    if (size < 2)
        return 0;
    const ssize_t length = readlink("/proc/self/exe", buffer, size - 1);
    if (length > 0 && static_cast<std::size_t>(length) < size - 1) { // else it may have been cut
        buffer[length] = '\0';
    } else {
        // Without /proc (a chroot, a bare container): the file the kernel was asked to run, with
        // its links resolved, as /proc would have given it.
        const char* run = reinterpret_cast<const char*>(getauxval(AT_EXECFN));
        char resolved[PATH_MAX];
        if (!run || !realpath(run, resolved) || std::strlen(resolved) >= size)
            return 0;
        std::strcpy(buffer, resolved);
    }
    char* slash = std::strrchr(buffer, '/');
    if (!slash)
        return 0;
    slash[1] = '\0';
    return static_cast<std::size_t>(slash + 1 - buffer);
}

void* OpenBesideProgram(const char* file, int flags, const char*& why)
{
    char path[4096];
    const std::size_t folder = ProgramFolderInto(path, sizeof path);
    const std::size_t length = std::strlen(file);
    if (folder == 0 || folder + length >= sizeof path) {
        why = "the program's own folder is found neither by /proc/self/exe nor by the path it was run by";
        return nullptr;
    }
    std::memcpy(path + folder, file, length + 1);
    void* library = dlopen(path, flags);
    if (!library)
        why = dlerror();
    return library;
}

} // namespace Platform
