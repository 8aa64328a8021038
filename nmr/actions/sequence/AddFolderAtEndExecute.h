#pragma once

#include "actions/framework/ExecuteOptions.h"
#include "engine/Execute.h"

// The name of the item's folder after the part ("Add folder name to end"). Only the nearest folder
// counts; an item directly under the root keeps its name.
class CAddFolderAtEndExecute : public CExecute {
public:
    CAddFolderAtEndExecute(const ExecuteOptions& options, int space);

    std::unique_ptr<CFileDescriptor> Transform(const CFileDescriptor& source) override;

    int space;
};
