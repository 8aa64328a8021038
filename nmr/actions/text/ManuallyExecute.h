#pragma once

#include "actions/framework/ExecuteOptions.h"
#include "engine/Execute.h"

// Changes nothing itself: every item, changed or not, reaches the confirmation question, where
// the user types its new name. The question selects selectText within the part.
class CManuallyExecute : public CExecute {
public:
    CManuallyExecute(const ExecuteOptions& options, const QString& selectText);

    std::unique_ptr<CFileDescriptor> Transform(const CFileDescriptor& source) override;
    void PrepareConfirm(ConfirmRequest& request, const CFileDescriptor& source,
                        const CFileDescriptor& result) override;

    QString selectText;
};
