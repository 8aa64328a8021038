#pragma once

#include "actions/framework/ExecuteOptions.h"
#include "engine/Execute.h"

// An algorithm that computes a new text for the selected part of each name: the result is the
// source copied with the action's RenameKind, with its part replaced.
class CPartExecute : public CExecute {
public:
    explicit CPartExecute(const ExecuteOptions& options, int sortOrder = -1, int sortWithinFolders = 0);

    std::unique_ptr<CFileDescriptor> Transform(const CFileDescriptor& source) override;

protected:
    virtual QString TransformPart(const QString& part) const = 0;
};
