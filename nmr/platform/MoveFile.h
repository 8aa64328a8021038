#pragma once

#include <QByteArray>
#include <QString>

namespace Platform {

enum class MoveError {
    None,
    Invalid, // the new name is not acceptable (empty, ".", "..", '/', NUL, EINVAL, EILSEQ)
    Exists,  // something already has the new name
    TooLong,
    Other,
};

struct MoveOutcome {
    MoveError error = MoveError::None;
    int code = 0; // errno
    bool Ok() const { return error == MoveError::None; }
};

// Renames the item at oldPath to newName in the same folder, never replacing anything there.
// newName is a single path component; anything else is refused as Invalid before the system sees it.
MoveOutcome MoveWithoutOverwrite(const QString& oldPath, const QString& newName);
// The same for the item oldName in the open folder folderFd, whose path is then resolved once for
// all of its items; oldRawName is oldName's bytes on disk.
MoveOutcome MoveWithoutOverwriteAt(int folderFd, const QByteArray& oldRawName, const QString& oldName,
                                   const QString& newName);

// Whether name can stand as one path component: not empty, ".", "..", no '/' or NUL, and encodable.
bool IsSingleComponent(const QString& name);
// 0, or the errno that refuses name as a component (EINVAL, EILSEQ).
int ComponentError(const QString& name);

MoveError ClassifyMoveError(int code);

// For file systems without RENAME_NOREPLACE: refuses an existing target (EEXIST), else renames.
// 0 or errno.
int RenameIfTargetMissing(const QByteArray& from, const QByteArray& to);

// The move itself, on paths as the file system spells them: RENAME_NOREPLACE, else the fallback
// above. 0 or errno.
int RenameNoReplace(const QByteArray& from, const QByteArray& to);
// The same for the entries from and to of the open folder dirFd.
int RenameNoReplaceAt(int dirFd, const QByteArray& from, const QByteArray& to);

} // namespace Platform
