#pragma once

#include "actions/sequence/AddNumberExecute.h"

// The first run of digits in the part replaced by the number. A part without digits stays as it
// is and does not use up a number.
class CRenumberExecute : public CAddNumberExecute {
public:
    using CAddNumberExecute::CAddNumberExecute;

protected:
    std::optional<QString> NumberedPart(const CFileDescriptor& item) override;
};
