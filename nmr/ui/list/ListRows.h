#pragma once

#include "engine/FileDescriptor.h"
#include "engine/PreviewConflicts.h"
#include "ui/list/FileListModel.h"

#include <QStringList>
#include <vector>

// The file list's rows, in the order the action takes the items.
namespace ListRows {

// The paths themselves (no action): each name in both columns.
std::vector<FileListModel::Row> OfPaths(const QStringList& paths);
// A preview's rows, a folder's contents after their folder, filtered by "Files"/"Folders"; titles
// gets the detail columns' titles.
std::vector<FileListModel::Row> OfPreview(const DescriptorList& list, bool showFiles, bool showFolders,
                                          const PreviewConflicts& conflicts, QStringList& titles);
// Whether the actions of this category number the items (their list reads in the order numbered).
bool NumbersItems(int category);
// A clash with another item names that item by its full path: the name alone is the same in
// every folder. mark is the conflict's text, kept for any other conflict.
QString NamingTheOtherItem(const QString& mark, const PreviewConflict& conflict);

} // namespace ListRows
