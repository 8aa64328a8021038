#pragma once

#include "engine/FileDescriptor.h"
#include "engine/FolderListingCache.h"

#include <QHash>
#include <QString>

// What the rename pass would meet at one row of a preview, found without asking anything. Items
// the run moves away free their names, so chains and swaps are no conflict.
struct PreviewConflict {
    enum class Kind {
        SameNewName, // an earlier item of the run takes the same new name
        Exists,      // on disk, and not the old name of an item the run moves away
        IllegalName, // no file system accepts it
        TooLong,     // longer than a file name may be
    };
    Kind kind;
    // The earlier item taking the same new name (SameNewName only).
    const CFileDescriptor* earlier = nullptr;
};

using PreviewConflicts = QHash<const CFileDescriptor*, PreviewConflict>;

// listings, where given, keeps the folder listings looked in for the next call.
PreviewConflicts FindPreviewConflicts(const DescriptorList& list, bool showFiles, bool showFolders,
                                      FolderListingCache* listings = nullptr);

// How the list, its tool tip and the command line's preview word a conflict: "Same new name as
// a.txt", "Exists", "Illegal name", "Too long".
QString ConflictText(const PreviewConflict& conflict);
// The text of a same-new-name conflict naming the other item as given (its name, or its path
// where names alone would not tell the items apart).
QString SameNewNameText(const QString& other);

// What a preview row shows beside its new name: the item's conflict, else "Not UTF-8" for a new
// name that still holds bytes that are not UTF-8. That one is a note, not a conflict: such a name
// is renamed as any other, and counts as no clash.
QString PreviewMark(const PreviewConflicts& conflicts, const CFileDescriptor* item, const QString& changeTo);
