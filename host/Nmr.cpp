// The program users start. It answers --help and --version with the C library alone and loads
// everything else from libnmr-cli.so beside it: shell completion and package checks ask those two
// most, and Qt with its libraries takes longer to load than the answer takes to print.
#include "HostMain.h"
#include "cli/HelpAndVersion.h"
#include "platform/ProgramFolder.h"

#include <cstdio>
#include <cstring>
#include <dlfcn.h>

namespace {

constexpr int BadUsage = 2;
constexpr char kLibrary[] = "libnmr-cli.so";

} // namespace

int main(int argc, char** argv)
{
    if (AnswerHelpOrVersion(argc, argv))
        return 0;
    // From the program's own folder by its full path: no search path chooses the code that runs.
    char path[4096];
    const std::size_t folder = Platform::ProgramFolderInto(path, sizeof path);
    if (folder == 0 || folder + sizeof kLibrary > sizeof path) {
        std::fputs("Nmr: the program's own folder cannot be found (neither /proc/self/exe nor the path it was run by)\n", stderr);
        return BadUsage;
    }
    std::memcpy(path + folder, kLibrary, sizeof kLibrary);
    void* library = dlopen(path, RTLD_LAZY | RTLD_LOCAL);
    auto run = library ? reinterpret_cast<decltype(&NmrMain)>(dlsym(library, "NmrMain")) : nullptr;
    if (!run) {
        std::fprintf(stderr, "Nmr: %s cannot be loaded (%s)\n", path, library ? "NmrMain is missing" : dlerror());
        return BadUsage;
    }
    return run(argc, argv);
}
