#pragma once

// Where the extension leaves its list files and what it names them; the host program recognises
// them by the same rules.
#include <cstdlib>
#include <string>
#include <string_view>
#include <sys/stat.h>

// $TMP when it names a folder, else $TMPDIR when it does, else /tmp.
inline std::string ListFileFolder()
{
    for (const char* variable : {"TMP", "TMPDIR"}) {
        const char* value = std::getenv(variable);
        struct stat status;
        if (value && *value && stat(value, &status) == 0 && S_ISDIR(status.st_mode))
            return value;
    }
    return "/tmp";
}

// The mkstemp pattern of a list file's name, and whether a name has that shape.
inline constexpr char kListFilePattern[] = "nmrXXXXXX";

inline bool IsListFileName(std::string_view name)
{
    if (name.size() != sizeof kListFilePattern - 1 || name.substr(0, 3) != "nmr")
        return false;
    for (char c : name.substr(3))
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

// Paths end with a line feed in the list; a line feed inside a name is written as this lone
// surrogate (outside the U+DC80..U+DCFF of bytes that are not UTF-8) and read back as 0A.
inline constexpr char16_t kLineFeedInPath = 0xDC0A;
