#pragma once

#include "engine/FileDescriptor.h"
#include "engine/FolderListingCache.h"

#include <QHash>
#include <QString>

// What the rename pass would meet, row by row of a preview, without asking anything: a new name
// that an earlier item of the run takes ("Same new name as ..."), one that exists on disk and is
// not the old name of an item the run moves away ("Exists"), one that no file system accepts
// ("Illegal name") or one longer than a file name may be ("Too long"). Items the run moves away
// free their names, so chains and swaps are no conflict.
using PreviewConflicts = QHash<const CFileDescriptor*, QString>;

// listings, where given, keeps the folder listings looked in for the next call.
PreviewConflicts FindPreviewConflicts(const DescriptorList& list, bool showFiles, bool showFolders,
                                      FolderListingCache* listings = nullptr);

// What a preview row shows beside its new name: the item's conflict, else "Not UTF-8" for a new
// name that still holds bytes that are not UTF-8. That one is a note, not a conflict: such a name
// is renamed as any other, and counts as no clash.
QString PreviewMark(const PreviewConflicts& conflicts, const CFileDescriptor* item, const QString& changeTo);
