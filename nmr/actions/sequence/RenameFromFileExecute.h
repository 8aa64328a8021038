#pragma once

#include "actions/framework/ExecuteOptions.h"
#include "actions/sequence/NameList.h"
#include "engine/Execute.h"

#include <functional>
#include <memory>
#include <optional>

// "Rename from file list": the part of each name is looked up in the panel's list of old and new
// texts; a part without a pair stays as it is.
class CRenameFromFileExecute : public CExecute {
public:
    // The list as the panel held it when it built this object: a preview may still run on a
    // worker while the panel reads another list.
    CRenameFromFileExecute(const ExecuteOptions& options, std::shared_ptr<const NameMap> nameMap);

    std::unique_ptr<CFileDescriptor> Transform(const CFileDescriptor& source) override;
    // Counts the items of the run (folder contents with "Subfolders") that a pair matches.
    void Prepare(const DescriptorList& list) override;

    // The new part for the item, or null when no pair matches it. With "File name only" a pair
    // whose old name is the item's whole name matches too (a list written with extensions); a
    // new name ending in the item's extension then gives the part without it.
    std::optional<QString> NewPart(const CFileDescriptor& item) const;

    std::shared_ptr<const NameMap> nameMap;
    // Told before each run and preview: how many of how many items a pair matches.
    std::function<void(int matched, int total)> onMatches;
};
