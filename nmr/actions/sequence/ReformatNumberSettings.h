#pragma once

#include "actions/sequence/SequenceSettings.h"

// "Add/ subtract from existing sequence numbers": every run of digits plus or minus an amount.
class CReformatNumberSettings : public CSequenceSettings {
public:
    CReformatNumberSettings();

    QString amount;
    int calculation = 0; // item of "Calculations:": 0 "Add", 1 "Subtract"

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
