#pragma once

#include "actions/sequence/SequenceDlg.h"

// "Add/ subtract from existing sequence numbers": every run of digits plus or minus an amount.
class CReformatNumberDlg : public CSequenceDlg {
public:
    CReformatNumberDlg();

    QString amount;
    int calculation = 0; // item of "Calculations:": 0 "Add", 1 "Subtract"

protected:
    void CreateSequenceControls() override;
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
