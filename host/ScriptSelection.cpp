#include "ScriptSelection.h"

std::optional<std::vector<std::string>> ScriptSelection(const char* selectedPaths, std::size_t argumentCount)
{
    if (!selectedPaths || argumentCount == 0)
        return std::nullopt;
    std::vector<std::string> lines;
    const std::string text = selectedPaths;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    // Every path is a full one: an empty or relative line is not a path the file manager wrote.
    for (const std::string& line : lines)
        if (line.empty() || line.front() != '/')
            return std::nullopt;
    if (lines.size() != argumentCount)
        return std::nullopt;
    return lines;
}
