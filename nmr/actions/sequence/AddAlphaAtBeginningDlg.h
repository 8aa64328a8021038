#pragma once

#include "actions/sequence/SequenceDlg.h"

// "Add alphabetical sequence at beginning": letters a, b, ..., z, ba, ... in front of the part.
class CAddAlphaAtBeginningDlg : public CSequenceDlg {
public:
    CAddAlphaAtBeginningDlg();

    int uppercase = 0;

protected:
    void CreateSequenceControls() override;
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
