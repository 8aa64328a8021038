/*
 * Copies the item, takes the last segment of its folder path and joins it to the part, with one
 * space between when space is nonzero.
 */
#include "actions/sequence/FolderName.h"

std::unique_ptr<CFileDescriptor> AddFolderName(const CFileDescriptor& source, int renameKind, int space,
                                               bool atBeginning)
{
    auto result = std::make_unique<CFileDescriptor>(source, renameKind);
    const qsizetype slash = result->folder.lastIndexOf(QLatin1Char('/'));
    // The copy keeps its part when the folder holds no '/'.
    if (slash < 0)
        return result;
    const QString folderName = result->folder.mid(slash + 1);
    const QString gap = space ? QStringLiteral(" ") : QString();
    result->SetPart(atBeginning ? folderName + gap + result->part : result->part + gap + folderName);
    return result;
}
