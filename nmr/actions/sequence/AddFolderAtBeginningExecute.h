#pragma once

#include "actions/framework/ExecuteOptions.h"
#include "engine/Execute.h"

// The name of the item's folder in front of the part ("Add folder name to beginning"). Only the nearest folder
// counts; an item directly under the root keeps its name.
class CAddFolderAtBeginningExecute : public CExecute {
public:
    CAddFolderAtBeginningExecute(const ExecuteOptions& options, int space);

    std::unique_ptr<CFileDescriptor> Transform(const CFileDescriptor& source) override;

    int space;
};
