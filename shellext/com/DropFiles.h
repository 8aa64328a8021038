#pragma once

// A file drop list (DROPFILES and its UTF-16 paths) built and read back.
#include "ShellInterfaces.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <vector>

// A block from std::malloc holding the paths; null when memory runs out.
inline void* MakeDropFiles(const std::vector<std::u16string>& paths)
{
    std::size_t units = 1; // the empty path that ends the list
    for (const std::u16string& path : paths)
        units += path.size() + 1;
    const std::size_t size = sizeof(DROPFILES) + units * sizeof(char16_t);
    auto* block = static_cast<unsigned char*>(std::calloc(1, size));
    if (!block)
        return nullptr;
    DROPFILES header{};
    header.pFiles = sizeof(DROPFILES);
    header.fWide = 1;
    std::memcpy(block, &header, sizeof header);
    auto* out = reinterpret_cast<char16_t*>(block + sizeof(DROPFILES));
    for (const std::u16string& path : paths) {
        std::memcpy(out, path.data(), path.size() * sizeof(char16_t));
        out += path.size() + 1;
    }
    return block;
}

// The paths of a wide drop list, each at its full length.
inline std::vector<std::u16string_view> ReadDropFiles(const void* block)
{
    std::vector<std::u16string_view> paths;
    DROPFILES header;
    std::memcpy(&header, block, sizeof header);
    if (!header.fWide)
        return paths;
    const auto* text = reinterpret_cast<const char16_t*>(static_cast<const unsigned char*>(block) + header.pFiles);
    while (*text) {
        const std::u16string_view path(text);
        paths.push_back(path);
        text += path.size() + 1;
    }
    return paths;
}

// The request for a drop list, as the shell makes it.
inline FORMATETC DropListFormat()
{
    return FORMATETC{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
}
