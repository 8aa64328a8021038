#pragma once

#include "engine/FolderStamp.h"
#include "platform/FolderListing.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <memory>
#include <optional>

// The folder listings that the last preview looked names up in (its collection and its conflict
// marks), kept while their folders stay unchanged (FolderStamp): typing at 100,000 items in one
// folder would otherwise list that folder again at each keystroke.
class FolderListingCache {
public:
    // The exact listing of folder (see ExactFolderListing), from memory where it still holds;
    // null where the folder has none.
    // expected: how many entries the caller knows are there at least.
    std::shared_ptr<const Platform::FolderListing> Listing(const QString& folder, qsizetype expected = 0);
    // Forgets the listings of folders not in used.
    void KeepOnly(const QSet<QString>& used);

private:
    struct Entry {
        std::optional<FolderStamp> stamp; // unset: not to be trusted again
        std::shared_ptr<const Platform::FolderListing> listing;
    };
    QHash<QString, Entry> entries;
};
