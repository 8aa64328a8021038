#include "platform/MoveFile.h"

#include "platform/FileNames.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

namespace {

MoveOutcome Failure(int code)
{
    return {ClassifyMoveError(code), code};
}

// On a case-insensitive file system a.txt -> A.txt reports the target as existing: it is the
// item itself. Only then (same inode, no second link to it) may a plain rename change the case.
bool IsSameItemInOtherCase(int dirFd, const QString& oldName, const QString& newName, const QByteArray& from,
                           const QByteArray& to)
{
    if (oldName == newName || oldName.compare(newName, Qt::CaseInsensitive) != 0)
        return false;
    struct stat a {}, b {};
    if (fstatat(dirFd, from.constData(), &a, AT_SYMLINK_NOFOLLOW) != 0 ||
        fstatat(dirFd, to.constData(), &b, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && (S_ISDIR(a.st_mode) || a.st_nlink == 1);
}

int RenameIfTargetMissingAt(int dirFd, const QByteArray& from, const QByteArray& to)
{
    struct stat info {};
    if (fstatat(dirFd, to.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0)
        return EEXIST;
    if (errno != ENOENT)
        return errno;
    return renameat(dirFd, from.constData(), dirFd, to.constData()) == 0 ? 0 : errno;
}

// from and to name the item and its new name relative to dirFd (or are paths with AT_FDCWD).
MoveOutcome MoveIn(int dirFd, const QByteArray& from, const QByteArray& to, const QString& oldName,
                   const QString& newName)
{
    // A move onto its own name overwrites nothing: it succeeds when the item is there, as
    // rename(2) does, instead of failing as a taken name.
    if (newName == oldName) {
        struct stat status;
        return fstatat(dirFd, from.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 ? MoveOutcome{} : Failure(errno);
    }
    int code = RenameNoReplaceAt(dirFd, from, to);
    if (code == EEXIST && IsSameItemInOtherCase(dirFd, oldName, newName, from, to))
        code = renameat(dirFd, from.constData(), dirFd, to.constData()) == 0 ? 0 : errno;
    return code == 0 ? MoveOutcome{} : Failure(code);
}

} // namespace

int ComponentError(const QString& name)
{
    if (name.isEmpty() || name == u"." || name == u"..")
        return EINVAL;
    // One pass: every new name of a run is checked before it moves.
    bool belowSurrogates = true;
    for (const QChar c : name) {
        if (c == u'/' || c.isNull())
            return EINVAL;
        belowSurrogates = belowSurrogates && c.unicode() < 0xD800;
    }
    // Below the surrogates every character is written as UTF-8 and read back the same.
    if (belowSurrogates)
        return 0;
    // Lone surrogates cannot be written as UTF-8: the name on disk would not be the name asked for.
    return DecodeName(EncodeName(name)) == name ? 0 : EILSEQ;
}

// Where the file system cannot refuse replacement itself: look first, then rename. Leaves a short
// race with another process, the best such a file system allows.
int RenameIfTargetMissing(const QByteArray& from, const QByteArray& to)
{
    return RenameIfTargetMissingAt(AT_FDCWD, from, to);
}

int RenameNoReplaceAt(int dirFd, const QByteArray& from, const QByteArray& to)
{
    const int code = renameat2(dirFd, from.constData(), dirFd, to.constData(), RENAME_NOREPLACE) == 0 ? 0 : errno;
    return code == EINVAL || code == ENOSYS ? RenameIfTargetMissingAt(dirFd, from, to) : code;
}

int RenameNoReplace(const QByteArray& from, const QByteArray& to)
{
    return RenameNoReplaceAt(AT_FDCWD, from, to);
}

bool IsSingleComponent(const QString& name)
{
    return ComponentError(name) == 0;
}

MoveError ClassifyMoveError(int code)
{
    switch (code) {
    case 0:
        return MoveError::None;
    case EINVAL:
    case EILSEQ:
        return MoveError::Invalid;
    case EEXIST:
    case ENOTEMPTY:
        return MoveError::Exists;
    case ENAMETOOLONG:
        return MoveError::TooLong;
    default:
        return MoveError::Other;
    }
}

MoveOutcome MoveWithoutOverwrite(const QString& oldPath, const QString& newName)
{
    if (const int invalid = ComponentError(newName))
        return Failure(invalid);
    const int slash = oldPath.lastIndexOf(u'/');
    if (slash < 0)
        return Failure(ENOENT);
    const QString oldName = oldPath.mid(slash + 1);
    return MoveIn(AT_FDCWD, EncodeName(oldPath), EncodeName(oldPath.left(slash + 1) + newName), oldName, newName);
}

MoveOutcome MoveWithoutOverwriteAt(int folderFd, const QByteArray& oldRawName, const QString& oldName,
                                   const QString& newName)
{
    if (const int invalid = ComponentError(newName))
        return Failure(invalid);
    // Encoded into room kept from move to move: a run makes thousands.
    thread_local QByteArray newRawName;
    EncodeNameInto(newRawName, newName);
    return MoveIn(folderFd, oldRawName, newRawName, oldName, newName);
}

} // namespace Platform
