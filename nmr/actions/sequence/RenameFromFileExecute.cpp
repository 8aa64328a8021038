/*
 * Looks up each item's part in a shared map of old to new names and replaces the part when a pair
 * is found. Prepare walks the same filtered items before a run, recursing into children when
 * subfolders are processed, and reports how many of them NewPart would match. Transform and
 * Prepare both test a copy built with the run's rename kind, so the count agrees with what the run
 * changes.
 */
#include "actions/sequence/RenameFromFileExecute.h"

#include "engine/RenameKind.h"

CRenameFromFileExecute::CRenameFromFileExecute(const ExecuteOptions& options, std::shared_ptr<const NameMap> map)
    : CExecute(options.processFiles, options.processFolders, options.processSubfolders, options.confirm,
               options.renameKind, 0, 0, options.settings),
      nameMap(std::move(map))
{
}

std::optional<QString> CRenameFromFileExecute::NewPart(const CFileDescriptor& item) const
{
    // A null map renames nothing rather than failing.
    if (!nameMap)
        return std::nullopt;
    if (const auto pair = nameMap->find(item.part); pair != nameMap->end())
        return pair->second;
    // The whole-name fallback applies only to name-only runs whose part starts at the beginning of
    // the name.
    if (item.renameKind != NameOnly || item.partStart != 0)
        return std::nullopt;
    const QString extension = item.name.mid(item.part.size());
    if (extension.isEmpty())
        return std::nullopt;
    const auto whole = nameMap->find(item.name);
    if (whole == nameMap->end())
        return std::nullopt;
    // Example: item "a.jpg" with part "a" and a pair "a.jpg" to "b.jpg" gives "b" after chopping
    // ".jpg". A pair "a.jpg" to "b" gives "b" unchanged.
    return whole->second.endsWith(extension) ? whole->second.chopped(extension.size()) : whole->second;
}

std::unique_ptr<CFileDescriptor> CRenameFromFileExecute::Transform(const CFileDescriptor& source)
{
    auto result = std::make_unique<CFileDescriptor>(source, renameKind);
    if (const std::optional<QString> part = NewPart(*result))
        result->SetPart(*part);
    return result;
}

void CRenameFromFileExecute::Prepare(const DescriptorList& list)
{
    if (!onMatches)
        return;
    int matched = 0;
    int total = 0;
    const std::function<void(const DescriptorList&)> count = [&](const DescriptorList& items) {
        for (const auto& item : items) {
            if (PassesFilter(*item)) {
                ++total;
                matched += NewPart(CFileDescriptor(*item, renameKind)) ? 1 : 0;
            }
            if (processSubfolders && item->children)
                count(*item->children);
        }
    };
    count(list);
    onMatches(matched, total);
}
