#pragma once

#include "engine/FileDescriptor.h"

#include <QString>
#include <QStringList>
#include <functional>

// One row of a preview as the file list and `Nmr --preview` show it.
struct PreviewRow {
    const CFileDescriptor* item = nullptr;
    int topIndex = -1; // the item's place in the previewed list; -1 for a folder's contents
    QString name;
    QString changeTo; // empty when the name stays
    QStringList details;
};

// Walks the rows of a preview: each item that the "Files"/"Folders" choices show, a folder's
// collected contents after it, depth first. The walk ends when take returns false.
void ForEachPreviewRow(const DescriptorList& list, bool showFiles, bool showFolders,
                       const std::function<bool(const PreviewRow&)>& take);
