#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

namespace Platform {

// A folder's entries, each name as bytes on disk with its listing's entry type and inode, for
// answering many "is this name there, and what is it?" at once. Only where a name is there exactly
// when its bytes are listed: on a file system known to compare names byte for byte and a folder
// without case folding; nullopt elsewhere (vfat, a casefolded ext4 folder, a network share...) and
// when the folder cannot be read.
struct ListedEntry {
    unsigned char type; // d_type
    quint64 inode;      // d_ino
};
using FolderListing = QHash<QByteArray, ListedEntry>;
// From this many names of one folder to look up on, one listing costs less than a lookup each.
constexpr int kListingPaysFrom = 256;
// expected: how many entries the caller knows are there at least (room is made for them at once).
std::optional<FolderListing> ExactFolderListing(const QString& folder, qsizetype expected = 0);

} // namespace Platform
