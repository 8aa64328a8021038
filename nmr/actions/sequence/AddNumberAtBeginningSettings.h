#pragma once

#include "actions/sequence/SequenceSettings.h"

// "Add sequence number at beginning": the number in front of the part.
class CAddNumberAtBeginningSettings : public CSequenceSettings {
public:
    CAddNumberAtBeginningSettings();

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
