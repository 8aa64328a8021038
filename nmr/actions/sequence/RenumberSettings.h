#pragma once

#include "actions/sequence/SequenceSettings.h"

// "Change existing sequence numbers": the first run of digits becomes the number.
class CRenumberSettings : public CSequenceSettings {
public:
    CRenumberSettings();

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
