/*
 * Produces preview rows by a recursive, depth-first walk of each top-level item and then its
 * collected children. Each item the file or folder choice shows is passed to the callback, and a
 * false answer stops the whole walk.
 */
#include "engine/PreviewRows.h"

namespace {

bool Walk(const CFileDescriptor& item, int topIndex, bool showFiles, bool showFolders,
          const std::function<bool(const PreviewRow&)>& take)
{
    // A hidden item still has its children walked, so files inside a hidden folder still get rows.
    if (item.isFolder ? showFolders : showFiles) {
        PreviewRow row;
        row.item = &item;
        row.topIndex = topIndex;
        row.name = item.name;
        if (item.newName != item.name)
            row.changeTo = item.newName;
        for (int i = 0; i < item.DetailCount(); ++i) {
            const QString* value = item.DetailValue(i);
            row.details << (value ? *value : QString());
        }
        if (!take(row))
            return false;
    }
    // Children get -1 as their place, since only top-level items have an index in the list.
    if (item.children)
        for (const auto& child : *item.children)
            if (!Walk(*child, -1, showFiles, showFolders, take))
                return false;
    return true;
}

} // namespace

void ForEachPreviewRow(const DescriptorList& list, bool showFiles, bool showFolders,
                       const std::function<bool(const PreviewRow&)>& take)
{
    // The loop index becomes the top item's topIndex.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (!Walk(*list[i], static_cast<int>(i), showFiles, showFolders, take))
            return;
}
