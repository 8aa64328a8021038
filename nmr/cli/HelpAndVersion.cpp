/*
 * Looks only at argv[1], so `Nmr --run x --help` returns false and is left to the caller.
 */
#include "cli/HelpAndVersion.h"

#include "cli/UsageText.h"

#include <cstdio>
#include <cstring>

bool AnswerHelpOrVersion(int argc, const char* const* argv)
{
    if (argc < 2)
        return false;
    const char* first = argv[1];
    if (std::strcmp(first, "--help") == 0 || std::strcmp(first, "-h") == 0) {
        std::fputs(UsageText::Commands, stdout);
        std::fputs(UsageText::Options, stdout);
        return true;
    }
    if (std::strcmp(first, "--version") == 0) {
        std::fputs("Nmr " NMR_VERSION "\n", stdout);
        return true;
    }
    return false;
}
