#pragma once

#include "actions/sequence/AddNumberExecute.h"

// The number, then the old part.
class CAddNumberAtBeginningExecute : public CAddNumberExecute {
public:
    using CAddNumberExecute::CAddNumberExecute;

protected:
    std::optional<QString> NumberedPart(const CFileDescriptor& item) override;
};
