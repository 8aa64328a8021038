#pragma once

#include "actions/sequence/SequenceDlg.h"

// "Change existing sequence numbers": the first run of digits becomes the number.
class CRenumberDlg : public CSequenceDlg {
public:
    CRenumberDlg();

protected:
    void CreateSequenceControls() override;
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
