#pragma once

#include "actions/framework/ExecuteOptions.h"
#include "actions/sequence/NameList.h"
#include "engine/Execute.h"

// "Rename from file list": the part of each name is looked up in the panel's list of old and new
// texts; a part without a pair stays as it is.
class CRenameFromFileExecute : public CExecute {
public:
    // nameMap belongs to the panel, which outlives every algorithm object it builds.
    CRenameFromFileExecute(const ExecuteOptions& options, const NameMap* nameMap);

    std::unique_ptr<CFileDescriptor> Transform(const CFileDescriptor& source) override;

    const NameMap* nameMap;
};
