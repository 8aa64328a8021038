#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <optional>

namespace Platform {

// The names of a folder's entries as bytes on disk, for answering many "is this name taken?" at
// once. Only where a name is taken exactly when its bytes are listed: on a file system known to
// compare names byte for byte and a folder without case folding; nullopt elsewhere (vfat, a
// casefolded ext4 folder, a network share...) and when the folder cannot be read.
std::optional<QSet<QByteArray>> ExactFolderNames(const QString& folder);

} // namespace Platform
