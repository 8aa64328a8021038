#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

namespace Platform {

// A folder's entries, each name as bytes on disk with its listing's entry type (d_type), for
// answering many "is this name there, and what is it?" at once. Only where a name is there exactly
// when its bytes are listed: on a file system known to compare names byte for byte and a folder
// without case folding; nullopt elsewhere (vfat, a casefolded ext4 folder, a network share...) and
// when the folder cannot be read.
class FolderListing {
public:
    // The listing's entry type (d_type) of name, or -1 when the folder has no such entry.
    int Type(QByteArrayView name) const
    {
        const auto found = types.constFind(name);
        return found == types.constEnd() ? -1 : found.value();
    }

private:
    friend std::optional<FolderListing> ExactFolderListing(const QString& folder);
    QByteArray names; // every name, one after the other: one allocation for the lot
    QHash<QByteArrayView, unsigned char> types; // keys view names, which is never changed
};
// Listings by folder path; nullopt where a folder could not be listed exactly.
using FolderListings = QHash<QString, std::optional<FolderListing>>;
// From this many names of one folder to look up on, one listing costs less than a lookup each.
constexpr int kListingPaysFrom = 256;
std::optional<FolderListing> ExactFolderListing(const QString& folder);

} // namespace Platform
