#pragma once

#include "platform/MoveFile.h"

#include <QString>
#include <cerrno>

// The old name on disk is not UTF-8: the path cannot address it, so it is never handed to the
// system, where it might name a different item.
inline Platform::MoveOutcome MoveItem(const QString& oldPath, bool undecodableName, const QString& newName)
{
    if (undecodableName)
        return {Platform::MoveError::Other, EILSEQ};
    return Platform::MoveWithoutOverwrite(oldPath, newName);
}
