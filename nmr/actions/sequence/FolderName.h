#pragma once

#include <QString>
#include <optional>

// The name of the folder an item lies in: the text of its folder path after the last '/'.
// Nothing for an item directly under the root, whose folder holds no '/'.
inline std::optional<QString> NearestFolderName(const QString& folder)
{
    const qsizetype slash = folder.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return std::nullopt;
    return folder.mid(slash + 1);
}
