#pragma once

#include "actions/sequence/SequenceSettings.h"

// "Add sequence number to end": the number after the part.
class CAddNumberAtEndSettings : public CSequenceSettings {
public:
    CAddNumberAtEndSettings();

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
