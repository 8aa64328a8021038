#pragma once

#include "actions/framework/ExecuteOptions.h"
#include "engine/Execute.h"

// Every run of digits in the part replaced by its value plus or minus an amount, padded anew.
class CReformatNumberExecute : public CExecute {
public:
    // add: 1 adds the amount, 0 subtracts it. Texts as typed (read by TextPosition::ReadNumber).
    CReformatNumberExecute(const ExecuteOptions& options, int sortOrder, int sortWithinFolders,
                           const QString& paddingText, int add, const QString& amountText);

    std::unique_ptr<CFileDescriptor> Transform(const CFileDescriptor& source) override;

    int padding;
    int add;
    int amount;
};
