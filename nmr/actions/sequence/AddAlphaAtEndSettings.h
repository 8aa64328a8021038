#pragma once

#include "actions/sequence/SequenceSettings.h"

// "Add alphabetical sequence to end": letters a, b, ..., z, ba, ... after the part.
class CAddAlphaAtEndSettings : public CSequenceSettings {
public:
    CAddAlphaAtEndSettings();

    int uppercase = 0;

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
