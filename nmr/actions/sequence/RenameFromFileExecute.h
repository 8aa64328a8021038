#pragma once

#include "actions/framework/ExecuteOptions.h"
#include "actions/sequence/NameList.h"
#include "engine/Execute.h"

#include <memory>

// "Rename from file list": the part of each name is looked up in the panel's list of old and new
// texts; a part without a pair stays as it is.
class CRenameFromFileExecute : public CExecute {
public:
    // The list as the panel held it when it built this object: a preview may still run on a
    // worker while the panel reads another list.
    CRenameFromFileExecute(const ExecuteOptions& options, std::shared_ptr<const NameMap> nameMap);

    std::unique_ptr<CFileDescriptor> Transform(const CFileDescriptor& source) override;

    std::shared_ptr<const NameMap> nameMap;
};
