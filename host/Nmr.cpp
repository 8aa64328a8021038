// The program users start. It answers --help and --version with the C library alone and loads
// everything else from libnmr-cli.so beside it: shell completion and package checks ask those two
// most, and Qt with its libraries takes longer to load than the answer takes to print.
#include "HostMain.h"
#include "cli/HelpAndVersion.h"
#include "platform/ProgramFolder.h"

#include <cstdio>
#include <dlfcn.h>

namespace {

constexpr int BadUsage = 2;
constexpr char kLibrary[] = "libnmr-cli.so";

} // namespace

int main(int argc, char** argv)
{
    if (AnswerHelpOrVersion(argc, argv))
        return 0;
    const char* why = "NmrMain is missing";
    void* library = Platform::OpenBesideProgram(kLibrary, RTLD_LAZY | RTLD_LOCAL, why);
    auto run = library ? reinterpret_cast<decltype(&NmrMain)>(dlsym(library, "NmrMain")) : nullptr;
    if (!run) {
        std::fprintf(stderr, "Nmr: %s cannot be loaded (%s)\n", kLibrary, why);
        return BadUsage;
    }
    return run(argc, argv);
}
