#pragma once

#include "actions/sequence/SequenceSettings.h"

// "Add alphabetical sequence at beginning": letters a, b, ..., z, ba, ... in front of the part.
class CAddAlphaAtBeginningSettings : public CSequenceSettings {
public:
    CAddAlphaAtBeginningSettings();

    int uppercase = 0;

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
