#pragma once

#include "actions/sequence/SequenceDlg.h"

// "Add sequence number to end": the number after the part.
class CAddNumberAtEndDlg : public CSequenceDlg {
public:
    CAddNumberAtEndDlg();

protected:
    void CreateSequenceControls() override;
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
