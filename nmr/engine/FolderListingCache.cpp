#include "engine/FolderListingCache.h"

std::shared_ptr<const Platform::FolderListing> FolderListingCache::Listing(const QString& folder, qsizetype expected)
{
    const std::optional<FolderStamp> before = FolderStamp::Read(folder);
    const auto kept = entries.constFind(folder);
    if (kept != entries.constEnd() && before && kept->stamp == before)
        return kept->listing;

    const timespec listed = FolderStamp::Now();
    Entry entry;
    if (std::optional<Platform::FolderListing> listing = Platform::ExactFolderListing(folder, expected))
        entry.listing = std::make_shared<const Platform::FolderListing>(std::move(*listing));
    // A change while the folder was listed, or one that could still leave its times as they are,
    // makes the listing good for this once only.
    if (before && before->SettledBefore(listed) && FolderStamp::Read(folder) == before)
        entry.stamp = before;
    entries.insert(folder, entry);
    return entry.listing;
}

void FolderListingCache::KeepOnly(const QSet<QString>& used)
{
    for (auto it = entries.begin(); it != entries.end();)
        it = used.contains(it.key()) ? std::next(it) : entries.erase(it);
}
