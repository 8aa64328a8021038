#pragma once

#include "actions/sequence/SequenceDlg.h"

// "Add sequence number at beginning": the number in front of the part.
class CAddNumberAtBeginningDlg : public CSequenceDlg {
public:
    CAddNumberAtBeginningDlg();

protected:
    void CreateSequenceControls() override;
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
