#pragma once

#include "actions/sequence/AddNumberExecute.h"

// The old part, then the number.
class CAddNumberAtEndExecute : public CAddNumberExecute {
public:
    using CAddNumberExecute::CAddNumberExecute;

protected:
    std::optional<QString> NumberedPart(const CFileDescriptor& item) override;
};
