#pragma once

#include <cstddef>
#include <string>

namespace Platform {

// The folder of the running program's file, with a trailing '/', written into buffer with its
// terminating zero: where the programs and libraries installed beside it are. Its length, or 0
// when it cannot be read or does not fit. The C library alone: the program's start calls it.
std::size_t ProgramFolderInto(char* buffer, std::size_t size);

// dlopen of file in the program's folder, by its full path: no search path chooses the code that
// runs. Null with why set (the loader's message, or that the folder is unknown) when it fails.
void* OpenBesideProgram(const char* file, int flags, const char*& why);

// The same as a string; empty when it cannot be read.
inline std::string ProgramFolder()
{
    char buffer[4096];
    return std::string(buffer, ProgramFolderInto(buffer, sizeof buffer));
}

} // namespace Platform
